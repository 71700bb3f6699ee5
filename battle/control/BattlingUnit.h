// BattlingUnit: the attribute record of one fighting unit, enemy or boss for one battle, built
// from its Unit or Enemy row and, for the player's units, raised by the five effect layers
// (workshop, card, research, in-battle upgrade, bless) in that order. Shared by the unit's entity
// data and by every projectile it fires, so it lives as long as the last of them.
#pragma once
#include <string>
#include <vector>

#include "data/modules/EffectEntry.h"
#include "data/modules/EffectLayer.h"
#include "data/modules/EnumEffectType.h"
#include "platform/core/OrderedMap.h"
#include "shell/events/AttrUpgradeType.h"

namespace Corvel::Data {
class UnitData;
class EnemyData;
}  // namespace Corvel::Data

namespace Corvel {

class BattlingUnit {
 public:
  // The in-battle upgrade kinds and the effect type each raises (Unit, the unlock, has none).
  static const Platform::OrderedMap<AttrUpgradeType, Data::EnumEffectType>& attrUpgradeType2EffectType();

  // A player's unit: BombArea comes from the config value "research_unit_2_bomb_range".
  explicit BattlingUnit(const Data::UnitData& unitData);
  // An enemy or boss; enemies never get effect layers.
  explicit BattlingUnit(const Data::EnemyData& enemyData);
  BattlingUnit() = default;

  // Applies the layers in array order; a null layer is skipped, a missing entry is (0, Add).
  void SetIncreaseData(const std::vector<const Data::EffectLayer*>& layers);

  // Add: source + value; Multi: source x value; Assignment: value; any other type: 0.
  static float CalculateValue(float sourceValue, const Data::EffectEntry& entry);

  // The setters the in-battle upgrade of a unit already on the field uses.
  void SetAttack(float value) { Attack = value; }
  void SetMaxHealth(float value) { MaxHealth = value; }
  void SetAttackSpeed(float value) { AttackSpeed = value; }

  // A debug text of 32 attributes in six blocks, "Name:value" and a line feed each.
  std::string ToString() const;

  int UnitId = 0;
  float Attack = 0;
  float MaxHealth = 0;
  float MoveSpeed = 0;
  // Never raised: animations of a strike play at AttackSpeed / BaseAttackSpeed.
  float BaseAttackSpeed = 0;
  float AttackSpeed = 0;
  float AttackRange = 0;
  float RotateSpeed = 0;
  float ProjectileSpeed = 0;
  float AreaDamageRadius = 0;
  float CriticalChance = 0;
  float CriticalFactor = 1;
  float RicochetChance = 0;
  int RicochetCount = 0;
  float MultishotChance = 0;
  int MultishotCount = 0;
  float HealthRegen = 0;
  float DefensePercentage = 0;
  float BlockDamage = 0;
  float KnockbackChance = 0;
  float KnockbackForce = 1;
  float ReviveChance = 0;
  float SplashDamage = 0;
  float ShieldCD = 0;
  float ShieldRate = 0;
  float BombCDTime = 0;
  float BombArea = 0;
  float BombDamage = 0;
  float StunCD = 0;
  float StunDuration = 0;
  float PoisonCD = 0;
  float PoisonDamage = 0;
  float TeamHealCD = 0;
  float TeamHealPower = 0;
  int CharacterType = 0;
  bool IsBoss = false;
  int EntityId = 0;
  int BallisticEntityId = 0;
  int FireSoundId = 0;
  int HitSoundID = 0;
  float Scale = 1;
};

}  // namespace Corvel
