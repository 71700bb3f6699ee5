// DRLevel: one row of the Level table (loaded by DataLevel).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRLEVEL_COLUMNS(X) \
  X(2, std::string_view, Grid)

class DRLevel : public DataRow {
  CORVEL_DATA_ROW(DRLevel, CORVEL_DRLEVEL_COLUMNS)
};

}  // namespace Corvel
