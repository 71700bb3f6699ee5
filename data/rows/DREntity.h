// DREntity: one row of the Entity table (loaded by DataEntity).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRENTITY_COLUMNS(X) \
  X(3, std::string_view, Name) \
  X(4, int, AssetId) \
  X(5, int, EntityGroupId)

class DREntity : public DataRow {
  CORVEL_DATA_ROW(DREntity, CORVEL_DRENTITY_COLUMNS)
};

}  // namespace Corvel
