/*
 * Checks that a cache of three entries drops the least recently used one and hands each released
 * entry to its callback. The fixture collects the released keys, so tests can compare what left
 * and in which order.
 */
#include "platform/render/LruCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Corvel::Platform {
namespace {

class LruCacheTest : public ::testing::Test {
 protected:
  std::vector<std::string> evicted_;
  // Declared after evicted_, so the cache is destroyed first and its callback never meets a dead
  // vector.
  LruCache<std::string, int> cache_{3, [this](const std::string& key, int&) { evicted_.push_back(key); }};
};

TEST_F(LruCacheTest, EvictsTheLeastRecentlyUsedWhenFull) {
  cache_.Insert("a", 1);
  cache_.Insert("b", 2);
  cache_.Insert("c", 3);
  ASSERT_NE(cache_.Find("a"), nullptr);  // "a" is now the most recent; "b" the least
  cache_.Insert("d", 4);
  EXPECT_EQ(evicted_, std::vector<std::string>{"b"});
  EXPECT_EQ(cache_.Find("b"), nullptr);
  EXPECT_EQ(*cache_.Find("a"), 1);
  EXPECT_EQ(*cache_.Find("d"), 4);
  EXPECT_EQ(cache_.size(), 3u);
}

TEST_F(LruCacheTest, ReplacingAKeyReleasesTheOldValueAndClearReleasesAll) {
  cache_.Insert("a", 1);
  cache_.Insert("a", 10);
  EXPECT_EQ(evicted_, std::vector<std::string>{"a"});
  EXPECT_EQ(*cache_.Find("a"), 10);
  EXPECT_EQ(cache_.size(), 1u);
  cache_.Insert("b", 2);
  cache_.Clear();
  // The replaced "a", then "a" and "b" from Clear.
  EXPECT_EQ(evicted_.size(), 3u);
  EXPECT_EQ(cache_.size(), 0u);
}

}  // namespace
}  // namespace Corvel::Platform
