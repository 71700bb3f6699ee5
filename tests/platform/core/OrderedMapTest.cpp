/*
 * Checks that OrderedMap walks its entries in insertion order, also after an erase, and that
 * FindOrNull and ValueOr handle present and absent keys.
 */
#include "platform/core/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>

namespace Corvel::Platform {
namespace {

TEST(OrderedMapTest, WalksInInsertionOrderAndLooksUp) {
  OrderedMap<std::string, int> map;
  // The right side is evaluated before the key is inserted, so the values are 0, 1, 2 and 3 in
  // order.
  for (const char* key : {"zeta", "alpha", "mid", "beta"}) map[key] = static_cast<int>(map.size());
  map.erase("mid");
  std::string order;
  for (const auto& [key, value] : map) order += key + " ";
  EXPECT_EQ(order, "zeta alpha beta ");

  ASSERT_NE(FindOrNull(map, std::string("alpha")), nullptr);
  *FindOrNull(map, std::string("alpha")) = 10;
  EXPECT_EQ(map.at("alpha"), 10);
  EXPECT_EQ(FindOrNull(map, std::string("mid")), nullptr);
  const auto& constant = map;
  EXPECT_EQ(*FindOrNull(constant, std::string("beta")), 3);
  EXPECT_EQ(ValueOr(map, std::string("zeta"), -1), 0);
  EXPECT_EQ(ValueOr(map, std::string("none"), -1), -1);
}

}  // namespace
}  // namespace Corvel::Platform
