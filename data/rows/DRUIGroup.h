// DRUIGroup: one row of the UIGroup table (loaded by DataUI).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRUIGROUP_COLUMNS(X) \
  X(3, std::string_view, Name) \
  X(4, int, Depth)

class DRUIGroup : public DataRow {
  CORVEL_DATA_ROW(DRUIGroup, CORVEL_DRUIGROUP_COLUMNS)
};

}  // namespace Corvel
