// UnitData: one kind of the player's units (a Unit row). Name and Description are localized
// on every read.
#pragma once
#include <string>

#include "data/modules/LocalizedText.h"
#include "data/modules/RowRecord.h"
#include "data/rows/DRUnit.h"

namespace Corvel::Data {

class UnitData : public RowRecord<DRUnit> {
 public:
  using RowRecord::RowRecord;

  std::string Name() const { return LocalizedText::Get(row().Name()); }
  std::string Description() const { return LocalizedText::Get(row().Description()); }
  const std::string& Icon() const { return row().Icon(); }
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
