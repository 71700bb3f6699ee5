// DRBless: one row of the Bless table (loaded by DataBless).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRBLESS_COLUMNS(X) \
  X(2, int, EXP) \
  X(3, float, AtkMultiple) \
  X(4, float, HpMultiple) \
  X(5, float, CoinMultiple)

class DRBless : public DataRow {
  CORVEL_DATA_ROW(DRBless, CORVEL_DRBLESS_COLUMNS)
};

}  // namespace Corvel
