// DROnlineReward: one row of the OnlineReward table (loaded by DataOnlineReward).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRONLINEREWARD_COLUMNS(X) \
  X(2, int, Time) \
  X(3, std::string_view, Reward)

class DROnlineReward : public DataRow {
  CORVEL_DATA_ROW(DROnlineReward, CORVEL_DRONLINEREWARD_COLUMNS)
};

}  // namespace Corvel
