// DRDungeonEvent: one row of the DungeonEvent table (loaded by DataLevel).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRDUNGEONEVENT_COLUMNS(X) \
  X(2, int, Potion) \
  X(3, int, Gem) \
  X(4, int, EnemyCount) \
  X(5, std::span<const int>, EnermyIds)

class DRDungeonEvent : public DataRow {
  CORVEL_DATA_ROW(DRDungeonEvent, CORVEL_DRDUNGEONEVENT_COLUMNS)
};

}  // namespace Corvel
