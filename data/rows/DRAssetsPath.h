// DRAssetsPath: one row of the AssetsPath table (loaded by DataAssetsPath).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRASSETSPATH_COLUMNS(X) \
  X(3, std::string_view, AssetPath) \
  X(4, std::string_view, ResourceGroupIndexs)

class DRAssetsPath : public DataRow {
  CORVEL_DATA_ROW(DRAssetsPath, CORVEL_DRASSETSPATH_COLUMNS)
};

}  // namespace Corvel
