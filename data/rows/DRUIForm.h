// DRUIForm: one row of the UIForm table (loaded by DataUI).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRUIFORM_COLUMNS(X) \
  X(3, std::string_view, Name) \
  X(4, int, UIGroupId) \
  X(5, int, AssetId) \
  X(6, bool, AllowMultiInstance) \
  X(7, bool, PauseCoveredUIForm)

class DRUIForm : public DataRow {
  CORVEL_DATA_ROW(DRUIForm, CORVEL_DRUIFORM_COLUMNS)
};

}  // namespace Corvel
