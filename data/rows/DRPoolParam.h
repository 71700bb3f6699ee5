// DRPoolParam: one row of the PoolParam table (loaded by DataPoolParam).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRPOOLPARAM_COLUMNS(X) \
  X(3, std::string_view, GroupName) \
  X(4, float, InstanceAutoReleaseInterval) \
  X(5, int, InstanceCapacity) \
  X(6, float, InstanceExpireTime) \
  X(7, int, InstancePriority)

class DRPoolParam : public DataRow {
  CORVEL_DATA_ROW(DRPoolParam, CORVEL_DRPOOLPARAM_COLUMNS)
};

}  // namespace Corvel
