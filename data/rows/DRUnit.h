// DRUnit: one row of the Unit table (loaded by DataUnit).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

// From Radius to Scale the columns match DREnemy's in order and type, one place further right:
// Radius is 6 here and 5 there. Each class still has its own list, so a column inserted here does
// not move DREnemy's.
#define CORVEL_DRUNIT_COLUMNS(X) \
  X(2, std::string_view, Name) \
  X(3, std::string_view, EnumKey) \
  X(4, std::string_view, Description) \
  X(5, std::string_view, Icon) \
  X(6, float, Radius) \
  X(7, float, BasePower) \
  X(8, float, BaseHealth) \
  X(9, float, BaseAttackSpeed) \
  X(10, float, MoveSpeed) \
  X(11, float, RotateSpeed) \
  X(12, float, AttackDistance) \
  X(13, int, ProjectileSpeed) \
  X(14, float, AreaDamageRadius) \
  X(15, int, CharacterType) \
  X(16, int, EntityId) \
  X(17, int, BallisticEntityId) \
  X(18, int, FireSoundId) \
  X(19, int, HitSoundID) \
  X(20, float, Scale)

class DRUnit : public DataRow {
  CORVEL_DATA_ROW(DRUnit, CORVEL_DRUNIT_COLUMNS)
};

}  // namespace Corvel
