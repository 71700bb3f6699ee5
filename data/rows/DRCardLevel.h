// DRCardLevel: one row of the CardLevel table (loaded by DataCard).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRCARDLEVEL_COLUMNS(X) \
  X(2, int, CardNum)

class DRCardLevel : public DataRow {
  CORVEL_DATA_ROW(DRCardLevel, CORVEL_DRCARDLEVEL_COLUMNS)
};

}  // namespace Corvel
