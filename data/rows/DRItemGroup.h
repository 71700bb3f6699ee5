// DRItemGroup: one row of the ItemGroup table (loaded by DataItem).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRITEMGROUP_COLUMNS(X) \
  X(3, std::string_view, Name) \
  X(4, int, PoolParamId)

class DRItemGroup : public DataRow {
  CORVEL_DATA_ROW(DRItemGroup, CORVEL_DRITEMGROUP_COLUMNS)
};

}  // namespace Corvel
