/*
 * Stateless arithmetic: the results depend on the arguments alone.
 */
#include "battle/control/BattleGrid.h"

#include <algorithm>

namespace Corvel {

BattleGrid::Extent BattleGrid::ExtentOf(const std::vector<Data::GridCell>& grid) {
  Extent extent;
  for (const Data::GridCell& cell : grid) {
    extent.maxX = std::max(extent.maxX, cell.kind == 2 ? cell.column + 1 : cell.column);
    extent.maxY = std::max(extent.maxY, cell.row);
  }
  return extent;
}

float BattleGrid::ColumnX(int x, int maxX) {
  // Columns count from 1: with maxX 10, column 1 lies at -2.7 and column 10 at 2.7.
  return (static_cast<float>(x) - 1 - static_cast<float>(maxX) * 0.5f) * CellEdge + 0.3f;
}

Platform::Vector2 BattleGrid::LineUpSlot(int i, int n) {
  const int row = i / 10;
  const int lastRow = n / 10;
  const int shortRow = n % 10;
  // With n = 13, units 10 to 12 stand at -1.5, -0.5 and 0.5.
  const float d = row == lastRow && shortRow > 0 ? static_cast<float>(i % 10) - static_cast<float>(shortRow) * 0.5f
                                                 : static_cast<float>(i % 10) - 5.0f;
  return {d, static_cast<float>(row)};
}

}  // namespace Corvel
