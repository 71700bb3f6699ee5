// The battle map's cells and the player's line-up.
#include <gtest/gtest.h>

#include "battle/control/BattleGrid.h"

namespace Corvel {
namespace {

using Data::GridCell;

TEST(BattleGrid, TheExtentCountsABigBrickAsTwoColumns) {
  const std::vector<GridCell> grid{{1, 1, 1}, {2, 1, 2}, {3, 1, 3}};
  BattleGrid::Extent extent = BattleGrid::ExtentOf(grid);
  EXPECT_EQ(extent.maxX, 3);
  EXPECT_EQ(extent.maxY, 1);
  // A camera fit of (3 + 1) x 0.6 across; the big brick stands 0.3 right of its cell.
  EXPECT_NEAR(BattleGrid::ColumnX(1, 3), -0.6f, 1e-6f);
  EXPECT_NEAR(BattleGrid::ColumnX(2, 3) + 0.3f, 0.3f, 1e-6f);
  EXPECT_NEAR(BattleGrid::ColumnX(3, 3), 0.6f, 1e-6f);
  EXPECT_EQ(BattleGrid::ExtentOf({{5, 4, 2}}).maxX, 6);
  EXPECT_EQ(BattleGrid::ExtentOf({}).maxX, 0);
}

// World x of each unit of a line-up of n, and the rows used.
std::vector<float> LineUpX(int n, int* rows = nullptr) {
  std::vector<float> xs;
  int maxRow = 0;
  for (int i = 0; i < n; ++i) {
    Platform::Vector2 slot = BattleGrid::LineUpSlot(i, n);
    xs.push_back((slot.x + 0.5f) * BattleGrid::CellEdge);
    maxRow = std::max(maxRow, static_cast<int>(slot.y));
  }
  if (rows) *rows = maxRow + 1;
  return xs;
}

TEST(BattleGrid, LineUpsCentreShortRowsAndFillRowsOfTen) {
  std::vector<float> seven = LineUpX(7);
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(seven[i], -1.8f + 0.6f * i, 1e-5f);

  int rows = 0;
  std::vector<float> ten = LineUpX(10, &rows);
  EXPECT_EQ(rows, 1);
  EXPECT_NEAR(ten.front(), -2.7f, 1e-5f);
  EXPECT_NEAR(ten.back(), 2.7f, 1e-5f);

  std::vector<float> twenty = LineUpX(20, &rows);
  EXPECT_EQ(rows, 2);
  EXPECT_NEAR(twenty[10], -2.7f, 1e-5f);

  // Thirteen: a full first row of ten distinct slots, then a centred row of three.
  std::vector<float> thirteen = LineUpX(13, &rows);
  EXPECT_EQ(rows, 2);
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(thirteen[i], -2.7f + 0.6f * i, 1e-5f);
  EXPECT_NEAR(thirteen[10], -0.6f, 1e-5f);
  EXPECT_NEAR(thirteen[11], 0.0f, 1e-5f);
  EXPECT_NEAR(thirteen[12], 0.6f, 1e-5f);
}

}  // namespace
}  // namespace Corvel
