// DRMissionLang: one row of the MissionLang table (loaded by DataMission).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRMISSIONLANG_COLUMNS(X) \
  X(2, int, Type) \
  X(3, std::string_view, Desc) \
  X(4, int, Value) \
  X(5, std::string_view, Reward) \
  X(6, int, Weight)

class DRMissionLang : public DataRow {
  CORVEL_DATA_ROW(DRMissionLang, CORVEL_DRMISSIONLANG_COLUMNS)
};

}  // namespace Corvel
