// DRSkill: one row of the Skill table (loaded by DataSkill).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRSKILL_COLUMNS(X) \
  X(2, std::string_view, Desc) \
  X(3, int, Interval) \
  X(4, std::string_view, BuffType) \
  X(5, int, BuffTime) \
  X(6, float, Range) \
  X(7, float, DamageMultiple)

class DRSkill : public DataRow {
  CORVEL_DATA_ROW(DRSkill, CORVEL_DRSKILL_COLUMNS)
};

}  // namespace Corvel
