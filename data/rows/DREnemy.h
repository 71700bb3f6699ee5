// DREnemy: one row of the Enemy table (loaded by DataUnit).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

// The first argument of X is the text column: column 0 stays empty and the id takes column 1, so
// properties start at 2. ProjectileSpeed is an int, so unlike MoveSpeed and RotateSpeed it can't
// hold a fraction.
#define CORVEL_DRENEMY_COLUMNS(X) \
  X(2, int, IsBoss) \
  X(3, std::string_view, Name) \
  X(4, std::string_view, Icon) \
  X(5, float, Radius) \
  X(6, float, BasePower) \
  X(7, float, BaseHealth) \
  X(8, float, BaseAttackSpeed) \
  X(9, float, MoveSpeed) \
  X(10, float, RotateSpeed) \
  X(11, float, AttackDistance) \
  X(12, int, ProjectileSpeed) \
  X(13, float, AreaDamageRadius) \
  X(14, int, CharacterType) \
  X(15, int, EntityId) \
  X(16, int, BallisticEntityId) \
  X(17, int, FireSoundId) \
  X(18, int, HitSoundID) \
  X(19, float, Scale)

class DREnemy : public DataRow {
  CORVEL_DATA_ROW(DREnemy, CORVEL_DRENEMY_COLUMNS)
};

}  // namespace Corvel
