/*
 * Parses a level's Grid text into cells: "2_5_1|3_5_2" gives (2, 5, 1) and (3, 5, 2). The numbers
 * are not checked against any map size or list of kinds.
 */
#include "data/modules/LevelData.h"

#include "data/modules/CompoundText.h"
#include "platform/core/Log.h"

namespace Corvel::Data {

std::vector<GridCell> LevelData::Grid() const {
  std::vector<GridCell> cells;
  for (std::string_view cell : CompoundText::Split(row().Grid(), '|')) {
    auto parts = CompoundText::Split(cell, '_');
    if (parts.size() >= 3) {
      auto column = CompoundText::ParseInt(parts[0]);
      auto gridRow = CompoundText::ParseInt(parts[1]);
      auto kind = CompoundText::ParseInt(parts[2]);
      if (column && gridRow && kind) {
        cells.push_back(GridCell{*column, *gridRow, *kind});
        // Skips the error below, which a short cell and a non-numeric one share.
        continue;
      }
    }
    Platform::Log::Error("Level {0}: grid cell '{1}' is not column_row_kind; the cell is left out.", Id(), cell);
  }
  return cells;
}

}  // namespace Corvel::Data
