// BattleGrid: the arithmetic of the battle map's 0.6-unit cells and of the player's line-up,
// apart from any camera or scene so it can be checked on its own.
#pragma once
#include <vector>

#include "data/modules/GridCell.h"
#include "platform/engine/Math.h"

namespace Corvel {

class BattleGrid {
 public:
  static constexpr float CellEdge = 0.6f;

  struct Extent {
    int maxX = 0;
    int maxY = 0;
  };

  // maxX counts x + 1 for a big brick (kind 2 covers two columns); maxY is the largest row.
  static Extent ExtentOf(const std::vector<Data::GridCell>& grid);
  // World x of column x on a map maxX columns wide, centred on 0.
  static float ColumnX(int x, int maxX);
  // The i-th of n units in the line-up: (x offset in cells, row). Full rows of ten stand at
  // (i mod 10) - 5; only the last, short row is centred.
  static Platform::Vector2 LineUpSlot(int i, int n);
};

}  // namespace Corvel
