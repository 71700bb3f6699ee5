/*
 * Checks the balance formulas: workshop upgrade costs, workshop effect values and enemy
 * difficulty. The workshop tests build a one-row table in memory through a helper, so each curve
 * is tested with known coefficients, and a log capture placed before the call catches the errors
 * expected for bad or oversized input.
 */
#include "shell/util/NumericalValueUtility.h"

#include <gtest/gtest.h>

#include "data/modules/WorkshopData.h"
#include "platform/core/Log.h"

namespace Corvel {
namespace {

using Platform::BigInteger;

// Cells are read by position, so an added or lost tab shifts every later field. The last seven are
// lv0, A1, B1, N1, A2, B2 and N2 in the notation of the effect test below.
Data::WorkshopData Workshop(int costBase, float lv0 = 40) {
  auto row = std::make_shared<DRWorkshop>();
  std::string line = "\t1\t\tPower\t\tT\tD\t1\t(v)\t0\t" + std::to_string(costBase) + "\t1\t1\t0\t100\t" +
                     std::to_string(lv0) + "\t0.5\t1\t2\t0.25\t3\t1";
  row->ParseDataRow(std::string_view(line), {});
  return Data::WorkshopData(row);
}

TEST(NumericalValueUtility, WorkshopCosts) {
  struct Case {
    int costBase, level;
    long long cost;
  };
  // Neighbouring levels show the growth changing: 60 to 61 adds about 35%, 158 to 159 about 9%.
  const Case cases[] = {{30, 1, 44},           {30, 60, 4664},          {30, 61, 6313},   {30, 158, 5391991},
                        {30, 159, 5877271},    {300, 1, 132},           {300, 10, 477},   {15000, 1, 6000},
                        {15000, 2, 40200}};
  for (const auto& c : cases)
    EXPECT_EQ(NumericalValueUtility::WorkshopAttrCost(Workshop(c.costBase), c.level), BigInteger(c.cost))
        << c.costBase << " level " << c.level;
}

TEST(NumericalValueUtility, UnknownCostBaseIsLoggedAndPricedOnTheFirstCurve) {
  Platform::LogCapture log;
  // 44 is also the level 1 price for cost base 30 in the table above.
  EXPECT_EQ(NumericalValueUtility::WorkshopAttrCost(Workshop(7), 1), BigInteger(44));
  EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "MyError: 未知的CostBase"));
}

TEST(NumericalValueUtility, CostBeyondTheFloatRangeIsClamped) {
  Platform::LogCapture log;
  // An infinite float has no integer value, so the test asks for a positive cost and a single
  // error, not an exact price.
  BigInteger cost = NumericalValueUtility::WorkshopAttrCost(Workshop(15000), 60);
  EXPECT_TRUE(cost > BigInteger(0));
  EXPECT_EQ(log.Count(Platform::LogLevel::Error), 1);
}

TEST(NumericalValueUtility, EffectCurvesSwitchAfterLv0) {
  // First curve: B1 + A1 (level+1)^N1 = 1 + 0.5 (level+1)^2; second: 3 + 0.25 (level+1)^1.
  auto w = Workshop(30, 4);
  EXPECT_FLOAT_EQ(NumericalValueUtility::WorkShopEffectValue(w, 4), 1 + 0.5f * 25);
  // Level 4 equals lv0 and still uses the first curve (13.5); level 5 uses the second and gives
  // 4.5, where the first would give 19.
  EXPECT_FLOAT_EQ(NumericalValueUtility::WorkShopEffectValue(w, 5), 3 + 0.25f * 6);
}

TEST(NumericalValueUtility, Difficulty) {
  EXPECT_FLOAT_EQ(NumericalValueUtility::EpisodeCrown(1), 1.0f);
  EXPECT_FLOAT_EQ(NumericalValueUtility::EpisodeCrown(6), 5.0f);
  EXPECT_EQ(NumericalValueUtility::MainLineEnemyDifficulty(37.5f, 1, 1), 37.5f);
  EXPECT_FLOAT_EQ(NumericalValueUtility::MainLineEnemyDifficulty(10, 2, 3), powf(1.1f, 2) * 10 * 1.08f + 3);
  EXPECT_FLOAT_EQ(NumericalValueUtility::BossEventBossDifficulty(10, 4, 1), (8 * 2 + 1) * 10.0f);
  // The same 10, 4, 1 give 170 for the boss above; the extra factor 2 makes 340.
  EXPECT_FLOAT_EQ(NumericalValueUtility::BossEventEnemyDifficulty(10, 2, 4, 1), 2 * 10 * 17.0f);
  EXPECT_FLOAT_EQ(NumericalValueUtility::DungeonEventEnemyDifficulty(10, 4), 8 * 10 * 1.45f);
}

}  // namespace
}  // namespace Corvel
