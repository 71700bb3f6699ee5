// CardLevelData: one card level (a CardLevel row; the id is the level) and the card copies
// needed to reach it.
#pragma once
#include "data/modules/RowRecord.h"
#include "data/rows/DRCardLevel.h"

namespace Corvel::Data {

class CardLevelData : public RowRecord<DRCardLevel> {
 public:
  using RowRecord::RowRecord;

  int CardNum() const { return row().CardNum(); }
};

}  // namespace Corvel::Data
