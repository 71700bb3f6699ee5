// DREntityGroup: one row of the EntityGroup table (loaded by DataEntity).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRENTITYGROUP_COLUMNS(X) \
  X(3, std::string_view, Name) \
  X(4, int, PoolParamId)

class DREntityGroup : public DataRow {
  CORVEL_DATA_ROW(DREntityGroup, CORVEL_DRENTITYGROUP_COLUMNS)
};

}  // namespace Corvel
