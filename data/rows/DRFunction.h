// DRFunction: one row of the Function table (loaded by DataFunction).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRFUNCTION_COLUMNS(X) \
  X(3, std::string_view, Function) \
  X(4, int, Type) \
  X(5, int, Value) \
  X(6, int, RewardType) \
  X(7, int, RewardValue)

class DRFunction : public DataRow {
  CORVEL_DATA_ROW(DRFunction, CORVEL_DRFUNCTION_COLUMNS)
};

}  // namespace Corvel
