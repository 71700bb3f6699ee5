// DRPassMIssionLang: one row of the PassMIssionLang table (loaded by DataMission).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRPASSMISSIONLANG_COLUMNS(X) \
  X(2, int, Type) \
  X(3, std::string_view, Desc) \
  X(4, int, Value) \
  X(5, std::string_view, Reward)

class DRPassMIssionLang : public DataRow {
  CORVEL_DATA_ROW(DRPassMIssionLang, CORVEL_DRPASSMISSIONLANG_COLUMNS)
};

}  // namespace Corvel
