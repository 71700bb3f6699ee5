// CombatantRecord<Row>: the fighting stats that unit and enemy rows share (radius to scale),
// read through the row; UnitData and EnemyData add what only they have.
#pragma once
#include <string_view>
#include <string>

#include "data/modules/RowRecord.h"

namespace Corvel::Data {

template <typename Row>
class CombatantRecord : public RowRecord<Row> {
 public:
  using RowRecord<Row>::RowRecord;
  using RowRecord<Row>::row;

  std::string_view Icon() const { return row().Icon(); }
  float Radius() const { return row().Radius(); }
  float BasePower() const { return row().BasePower(); }
  float BaseHealth() const { return row().BaseHealth(); }
  float BaseAttackSpeed() const { return row().BaseAttackSpeed(); }
  float MoveSpeed() const { return row().MoveSpeed(); }
  float RotateSpeed() const { return row().RotateSpeed(); }
  float AttackDistance() const { return row().AttackDistance(); }
  int ProjectileSpeed() const { return row().ProjectileSpeed(); }
  float AreaDamageRadius() const { return row().AreaDamageRadius(); }
  int CharacterType() const { return row().CharacterType(); }
  int EntityId() const { return row().EntityId(); }
  int BallisticEntityId() const { return row().BallisticEntityId(); }
  int FireSoundId() const { return row().FireSoundId(); }
  int HitSoundID() const { return row().HitSoundID(); }
  float Scale() const { return row().Scale(); }
};

}  // namespace Corvel::Data
