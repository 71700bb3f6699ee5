// LevelData: one main-line map (a Level row). Grid parses the Grid column, cells joined by
// "|", each "column_row_kind", into a new list on every read.
#pragma once
#include <vector>

#include "data/modules/GridCell.h"
#include "data/modules/RowRecord.h"
#include "data/rows/DRLevel.h"

namespace Corvel::Data {

class LevelData : public RowRecord<DRLevel> {
 public:
  using RowRecord::RowRecord;

  // A cell without three whole numbers is logged and left out; the others are kept in order.
  std::vector<GridCell> Grid() const;
};

}  // namespace Corvel::Data
