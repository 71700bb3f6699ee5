// DRBossEvent: one row of the BossEvent table (loaded by DataLevel).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRBOSSEVENT_COLUMNS(X) \
  X(2, int, Potion) \
  X(3, int, Gem)

class DRBossEvent : public DataRow {
  CORVEL_DATA_ROW(DRBossEvent, CORVEL_DRBOSSEVENT_COLUMNS)
};

}  // namespace Corvel
