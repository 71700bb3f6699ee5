/*
 * Checks splitting a count into random shares, seeded shuffling and float ranges, and also the
 * type-name, random-pick and point-to-segment helpers. Results that depend on chance are compared
 * through properties that hold for any draw, such as sorted shares or bounds.
 */
#include "shell/util/RandomUtility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "shell/util/MyHandleUtility.h"
#include "shell/util/TypeUtility.h"

namespace Corvel {
namespace {

TEST(RandomUtility, DistributeN2M) {
  struct Case {
    int n, m;
    std::vector<int> sorted;
  };
  // Shares differ by at most one and add up to n: 10 over 3 gives 3, 3 and 4. They are sorted
  // first because the place of the larger share is not fixed. With n or m zero the list is empty,
  // not filled with zeros.
  const Case cases[] = {{10, 3, {3, 3, 4}}, {2, 5, {0, 0, 0, 1, 1}}, {6, 3, {2, 2, 2}}, {0, 4, {}}, {4, 0, {}}};
  for (const auto& c : cases) {
    auto parts = RandomUtility::DistributeN2M(c.n, c.m);
    std::sort(parts.begin(), parts.end());
    EXPECT_EQ(parts, c.sorted) << c.n << "/" << c.m;
  }
}

TEST(RandomUtility, SameSeedSameShuffle) {
  auto shuffled = [] {
    // Reseeding inside the lambda gives each call the same start, so two calls must match.
    Platform::Random::Instance().Seed(99);
    std::vector<int> v(20);
    std::iota(v.begin(), v.end(), 0);
    RandomUtility::ShuffleList(v);
    return v;
  };
  auto a = shuffled();
  EXPECT_EQ(a, shuffled());
  EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), shuffled().begin()));
  for (int i = 0; i < 100; ++i) {
    float x = RandomUtility::RandomFloat(2, 3);
    EXPECT_GE(x, 2.0f);
    EXPECT_LT(x, 3.0f);
  }
}

TEST(TypeUtility, NamesAndRandomValues) {
  EXPECT_EQ(TypeUtility::GetEntitFullTypeName("Corvel.EntityUnit"), "Corvel.EntityUnit");
  EXPECT_EQ(TypeUtility::GetEntitFullTypeName("EntityUnit"), "Corvel.EntityUnit");
  EXPECT_EQ(TypeUtility::GetEntitFullTypeName(""), "");

  Platform::OrderedMap<int, int> dict{{1, 10}, {2, 20}, {3, 30}, {4, 40}};
  // Asking for more entries than exist returns all four.
  auto all = TypeUtility::RandomValues(dict, 10);
  EXPECT_EQ(all.size(), 4u);
  auto two = TypeUtility::RandomValues(dict, 2);
  EXPECT_EQ(two.size(), 2u);
  for (auto& [k, v] : two) EXPECT_EQ(v, k * 10);
  EXPECT_TRUE(TypeUtility::RandomValues(dict, 0).empty());
}

TEST(MyHandleUtility, NearestPointOfSegment) {
  using Platform::Vector3;
  // The foot of the perpendicular is at x = 5, beyond the end, so it is held at 2. The third case
  // has equal end points, where dividing by the squared length would fail; the point itself comes
  // back.
  EXPECT_EQ(MyHandleUtility::ProjectPointLine({5, 1, 0}, {0, 0, 0}, {2, 0, 0}), Vector3(2, 0, 0));
  EXPECT_EQ(MyHandleUtility::ProjectPointLine({1, 1, 0}, {0, 0, 0}, {2, 0, 0}), Vector3(1, 0, 0));
  EXPECT_EQ(MyHandleUtility::ProjectPointLine({5, 1, 0}, {3, 3, 0}, {3, 3, 0}), Vector3(3, 3, 0));
  EXPECT_FLOAT_EQ(MyHandleUtility::DistancePointLine({1, 2, 0}, {0, 0, 0}, {2, 0, 0}), 2.0f);
}

}  // namespace
}  // namespace Corvel
