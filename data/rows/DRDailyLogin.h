// DRDailyLogin: one row of the DailyLogin table (loaded by DataDailyLogin).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRDAILYLOGIN_COLUMNS(X) \
  X(2, std::string_view, FreeRewardId) \
  X(3, std::string_view, AdRewardId) \
  X(4, std::string_view, TaponID)

class DRDailyLogin : public DataRow {
  CORVEL_DATA_ROW(DRDailyLogin, CORVEL_DRDAILYLOGIN_COLUMNS)
};

}  // namespace Corvel
