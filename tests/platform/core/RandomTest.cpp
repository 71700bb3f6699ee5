/*
 * Pins down Random as a repeatable source: equal seeds must give equal draws, and some sequences
 * are fixed to literal values so that replays agree between machines. MixedDraws interleaves the
 * kinds of draw and is the yardstick for comparing two generators. The remaining tests check range
 * limits, evenness and shuffling, with fixed seeds so that the statistical checks give the same
 * outcome on each run.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <numeric>

#include "tests/platform/ReadableParamName.h"

namespace Corvel::Platform {
namespace {

// A mix of every kind of draw, so a change in any mapping shows up.
std::vector<double> MixedDraws(Random& random, int count) {
  std::vector<double> draws;
  for (int i = 0; i < count; ++i) {
    draws.push_back(random.Next());
    draws.push_back(random.Range(-50, 50));
    draws.push_back(random.Range(-2.5f, 7.5f));
    draws.push_back(random.Value());
  }
  return draws;
}

TEST(RandomTest, SameSeedReplaysTheSameSequence) {
  Random first(1234), second(1234);
  EXPECT_EQ(MixedDraws(first, 500), MixedDraws(second, 500));

  Random other(1235);
  // A fresh generator is needed because first has already moved on by 500 rounds and no longer
  // stands at the start.
  Random again(1234);
  EXPECT_NE(MixedDraws(other, 50), MixedDraws(again, 50));
}

TEST(RandomTest, SeedRestartsTheSequence) {
  Random random(99);
  const auto firstRun = MixedDraws(random, 100);
  random.Seed(99);
  EXPECT_EQ(MixedDraws(random, 100), firstRun);
}

TEST(RandomTest, InstanceIsOneSharedSourceSeededLikeAnyOther) {
  Random::Instance().Seed(77);
  Random reference(77);
  EXPECT_EQ(MixedDraws(Random::Instance(), 20), MixedDraws(reference, 20));
  // The instance is shared by the whole process, so it is put back to the default seed for
  // whatever runs next.
  Random::Instance().Seed(Random::DefaultSeed);
}

// Pinned values: a replay recorded on one machine or library must give the same rolls on another.
TEST(RandomTest, SequenceIsPinnedForASeed) {
  Random engine(Random::DefaultSeed);
  EXPECT_EQ(engine.Next(), 3499211612u);  // mt19937's published first output for its default seed

  Random random(42);
  std::vector<int> rolls;
  for (int i = 0; i < 10; ++i) rolls.push_back(random.Range(0, 100));
  EXPECT_EQ(rolls, (std::vector<int>{37, 79, 95, 18, 73, 77, 59, 59, 15, 44}));
  // This draw follows the ten integer rolls, so the value also depends on how much of the sequence
  // each of them uses up.
  EXPECT_EQ(random.Range(0.0f, 1.0f), 0.15599449f);
}

struct IntRangeCase {
  int min, max;
  // GoogleTest finds this friend by argument type and prints a case as, for example, "[0, 1)".
  friend void PrintTo(const IntRangeCase& c, std::ostream* out) { *out << '[' << c.min << ", " << c.max << ')'; }
};

class RandomIntRangeTest : public testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRangeTest, StaysWithinHalfOpenRange) {
  const auto [min, max] = GetParam();
  Random random(5);
  for (int i = 0; i < 20000; ++i) {
    const int value = random.Range(min, max);
    // An empty or reversed range is no error: {5, 5} gives 5 and {7, 3} gives 7.
    if (max <= min) {
      ASSERT_EQ(value, min);
    } else {
      ASSERT_GE(value, min);
      ASSERT_LT(value, max);
    }
  }
}

// From INT_MIN to INT_MAX the width is 2^32 - 1, which overflows a signed int, so the range has to
// be worked out in a wider or unsigned type. The ranges of width 1 have a single possible result.
INSTANTIATE_TEST_SUITE_P(Bounds, RandomIntRangeTest,
                         testing::Values(IntRangeCase{0, 1}, IntRangeCase{-3, 3}, IntRangeCase{5, 5},
                                         IntRangeCase{7, 3}, IntRangeCase{INT_MIN, INT_MAX},
                                         IntRangeCase{INT_MAX - 1, INT_MAX}, IntRangeCase{INT_MIN, INT_MIN + 1},
                                         IntRangeCase{0, 1'000'000'007}),
    Testing::ReadableParamName<IntRangeCase>);

TEST(RandomTest, IntRangeHitsEveryValueEvenly) {
  Random random(2024);
  std::map<int, int> counts;
  const int draws = 60000;
  for (int i = 0; i < draws; ++i) ++counts[random.Range(-3, 3)];
  ASSERT_EQ(counts.size(), 6u);
  EXPECT_EQ(counts.begin()->first, -3);
  EXPECT_EQ(counts.rbegin()->first, 2);
  for (const auto& [value, count] : counts) {
    // 60000 draws over 6 values average 10000, so a count must lie strictly between 9000 and
    // 11000.
    EXPECT_GT(count, draws / 6 * 9 / 10) << value;
    EXPECT_LT(count, draws / 6 * 11 / 10) << value;
  }
}

TEST(RandomTest, FloatRangeIsInclusiveAndAcceptsSwappedEnds) {
  Random random(8);
  // Both start at the opposite end, so the first draws already pull them towards the true
  // extremes.
  float lowest = 1, highest = 0;
  for (int i = 0; i < 100000; ++i) {
    const float value = random.Value();
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    const float ranged = random.Range(2.0f, -1.0f);
    ASSERT_GE(ranged, -1.0f);
    ASSERT_LE(ranged, 2.0f);
  }
  // About 100 of the 100000 draws should fall below 0.001, and as many above 0.999, so both ends
  // are really reached.
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
  EXPECT_EQ(random.Range(3.5f, 3.5f), 3.5f);
}

TEST(RandomTest, ShuffleIsAReproduciblePermutation) {
  std::vector<int> items(50);
  std::iota(items.begin(), items.end(), 0);
  auto first = items, second = items;
  Random a(3), b(3);
  a.Shuffle(first);
  b.Shuffle(second);
  EXPECT_EQ(first, second);
  EXPECT_NE(first, items);
  // Sorting back to the starting list proves that the shuffle neither lost nor repeated an item.
  std::sort(first.begin(), first.end());
  EXPECT_EQ(first, items);
}

}  // namespace
}  // namespace Corvel::Platform
