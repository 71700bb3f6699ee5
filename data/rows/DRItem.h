// DRItem: one row of the Item table (loaded by DataItem).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRITEM_COLUMNS(X) \
  X(3, std::string_view, Name) \
  X(4, int, AssetId) \
  X(5, int, ItemGroupId)

class DRItem : public DataRow {
  CORVEL_DATA_ROW(DRItem, CORVEL_DRITEM_COLUMNS)
};

}  // namespace Corvel
