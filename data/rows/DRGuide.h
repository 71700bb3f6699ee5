// DRGuide: one row of the Guide table (loaded by DataGuide).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

// Column 2 has no entry, so ToText leaves it empty and Group must stay at 3. Numbering from 2
// instead would make Group read the skipped column and PrevGroup read Group's text.
#define CORVEL_DRGUIDE_COLUMNS(X) \
  X(3, int, Group) \
  X(4, int, PrevGroup) \
  X(5, int, GuideType) \
  X(6, int, ToNext) \
  X(7, int, FinishMark) \
  X(8, int, DialogId) \
  X(9, std::string_view, GuideDes) \
  X(10, int, GuideDesPositionY) \
  X(11, int, RectWidth) \
  X(12, int, RectHeight) \
  X(13, std::string_view, Form) \
  X(14, int, FuncId) \
  X(15, float, DelayTime) \
  X(16, int, Skip) \
  X(17, int, FigerOffsetX)

class DRGuide : public DataRow {
  CORVEL_DATA_ROW(DRGuide, CORVEL_DRGUIDE_COLUMNS)
};

}  // namespace Corvel
