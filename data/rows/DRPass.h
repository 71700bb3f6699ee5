// DRPass: one row of the Pass table (loaded by DataMission).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRPASS_COLUMNS(X) \
  X(2, int, Exp) \
  X(3, std::string_view, FreeRewardId) \
  X(4, std::string_view, AdRewardId)

class DRPass : public DataRow {
  CORVEL_DATA_ROW(DRPass, CORVEL_DRPASS_COLUMNS)
};

}  // namespace Corvel
