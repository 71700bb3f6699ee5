// DRScene: one row of the Scene table (loaded by DataScene).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRSCENE_COLUMNS(X) \
  X(3, std::string_view, Name) \
  X(4, int, AssetId) \
  X(5, std::string_view, Procedure)

class DRScene : public DataRow {
  CORVEL_DATA_ROW(DRScene, CORVEL_DRSCENE_COLUMNS)
};

}  // namespace Corvel
