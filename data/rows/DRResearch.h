// DRResearch: one row of the Research table (loaded by DataLevel).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRRESEARCH_COLUMNS(X) \
  X(2, int, UnitId) \
  X(3, std::string_view, EnumKey) \
  X(4, std::string_view, Title) \
  X(5, std::string_view, Icon) \
  X(6, std::string_view, Description) \
  X(7, float, Base) \
  X(8, float, GrowthRate) \
  X(9, int, Exponent) \
  X(10, int, Level) \
  X(11, int, MaxLevel) \
  X(12, int, CalcuType)

class DRResearch : public DataRow {
  CORVEL_DATA_ROW(DRResearch, CORVEL_DRRESEARCH_COLUMNS)
};

}  // namespace Corvel
