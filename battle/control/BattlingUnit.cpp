/*
 * A record starts as a copy of the figures in one table row, taken by FillCommon for both
 * constructors. SetIncreaseData then rewrites it in place, walking kRaised for each layer and
 * passing every listed attribute through CalculateValue. Because the table pairs effect types with
 * member pointers, a new raisable attribute needs a field and a table line but no new branch.
 * ToString prints UnitId and the attributes of that same table, though from its own list, so the
 * two must be kept in step by hand.
 */
#include "battle/control/BattlingUnit.h"

#include <fmt/format.h>

#include <variant>

#include "data/modules/EnemyData.h"
#include "data/modules/UnitData.h"
#include "platform/framework/ConfigComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/util/BIorF.h"

namespace Corvel {

using Data::EffectEntry;
using Data::EffectLayer;
using Data::EnumEffectCalculateType;
using Data::EnumEffectType;

namespace {

using FloatField = float BattlingUnit::*;
using IntField = int BattlingUnit::*;

// Ties an effect type to the field it changes. The variant is needed because the ricochet and
// multishot counts are int while the rest are float.
struct RaisedAttribute {
  EnumEffectType effect;
  std::variant<FloatField, IntField> field;
};

// The 31 attributes the effect layers raise, in declaration order.
const RaisedAttribute kRaised[] = {
    {EnumEffectType::Attack, &BattlingUnit::Attack},
    {EnumEffectType::MaxHealth, &BattlingUnit::MaxHealth},
    {EnumEffectType::MoveSpeed, &BattlingUnit::MoveSpeed},
    {EnumEffectType::AttackSpeed, &BattlingUnit::AttackSpeed},
    {EnumEffectType::AttackRange, &BattlingUnit::AttackRange},
    {EnumEffectType::ProjectileSpeed, &BattlingUnit::ProjectileSpeed},
    {EnumEffectType::AreaDamageRadius, &BattlingUnit::AreaDamageRadius},
    {EnumEffectType::CriticalChance, &BattlingUnit::CriticalChance},
    {EnumEffectType::CriticalFactor, &BattlingUnit::CriticalFactor},
    {EnumEffectType::RicochetChance, &BattlingUnit::RicochetChance},
    {EnumEffectType::RicochetCount, &BattlingUnit::RicochetCount},
    {EnumEffectType::MultishotChance, &BattlingUnit::MultishotChance},
    {EnumEffectType::MultishotCount, &BattlingUnit::MultishotCount},
    {EnumEffectType::HealthRegen, &BattlingUnit::HealthRegen},
    {EnumEffectType::DefensePercentage, &BattlingUnit::DefensePercentage},
    {EnumEffectType::BlockDamage, &BattlingUnit::BlockDamage},
    {EnumEffectType::KnockbackChance, &BattlingUnit::KnockbackChance},
    {EnumEffectType::KnockbackForce, &BattlingUnit::KnockbackForce},
    {EnumEffectType::ReviveChance, &BattlingUnit::ReviveChance},
    {EnumEffectType::SplashDamage, &BattlingUnit::SplashDamage},
    {EnumEffectType::ResearchShieldCD, &BattlingUnit::ShieldCD},
    {EnumEffectType::ResearchShieldRate, &BattlingUnit::ShieldRate},
    {EnumEffectType::ResearchBombCD, &BattlingUnit::BombCDTime},
    {EnumEffectType::ResearchBombArea, &BattlingUnit::BombArea},
    {EnumEffectType::ResearchBombDamage, &BattlingUnit::BombDamage},
    {EnumEffectType::ResearchStunCD, &BattlingUnit::StunCD},
    {EnumEffectType::ResearchStunDuration, &BattlingUnit::StunDuration},
    {EnumEffectType::ResearchPoisonCD, &BattlingUnit::PoisonCD},
    {EnumEffectType::ResearchPoisonDamage, &BattlingUnit::PoisonDamage},
    {EnumEffectType::ResearchTeamHealCD, &BattlingUnit::TeamHealCD},
    {EnumEffectType::ResearchTeamHealPower, &BattlingUnit::TeamHealPower},
};

// A template, so it accepts any row type that offers these getters. Fields not set here keep their
// declared defaults, such as CriticalFactor 1 and CriticalChance 0; a Multi effect on a field that
// is still 0 therefore leaves it 0.
template <typename Record>
void FillCommon(BattlingUnit& unit, const Record& row) {
  unit.UnitId = row.Id();
  unit.Attack = row.BasePower();
  unit.MaxHealth = row.BaseHealth();
  unit.MoveSpeed = row.MoveSpeed();
  unit.BaseAttackSpeed = row.BaseAttackSpeed();
  // Both speeds start equal, so strike animations play at rate 1 until a layer or an in-battle
  // upgrade raises AttackSpeed.
  unit.AttackSpeed = row.BaseAttackSpeed();
  unit.AttackRange = row.AttackDistance();
  unit.RotateSpeed = row.RotateSpeed();
  unit.ProjectileSpeed = static_cast<float>(row.ProjectileSpeed());
  unit.AreaDamageRadius = row.AreaDamageRadius();
  unit.CharacterType = row.CharacterType();
  unit.EntityId = row.EntityId();
  unit.BallisticEntityId = row.BallisticEntityId();
  unit.FireSoundId = row.FireSoundId();
  unit.HitSoundID = row.HitSoundID();
  unit.Scale = row.Scale();
}

// The two overloads let ToString pass int and float fields alike.
std::string Text(float value) { return BIorF::FloatText(value); }
std::string Text(int value) { return std::to_string(value); }

}  // namespace

const Platform::OrderedMap<AttrUpgradeType, EnumEffectType>& BattlingUnit::attrUpgradeType2EffectType() {
  // Built on the first call and shared afterwards, so it does not depend on the order of static
  // initialization.
  static const Platform::OrderedMap<AttrUpgradeType, EnumEffectType> table{
      {AttrUpgradeType::Power, EnumEffectType::Attack},
      {AttrUpgradeType::Health, EnumEffectType::MaxHealth},
      {AttrUpgradeType::AtkSpeed, EnumEffectType::AttackSpeed},
  };
  return table;
}

BattlingUnit::BattlingUnit(const Data::UnitData& unitData) {
  FillCommon(*this, unitData);
  // Falls back to 0 when there is no config component. This is only the starting value: a
  // ResearchBombArea effect can still change it.
  BombArea = GameEntry::Config ? GameEntry::Config->GetFloat("research_unit_2_bomb_range") : 0.0f;
}

BattlingUnit::BattlingUnit(const Data::EnemyData& enemyData) {
  FillCommon(*this, enemyData);
  // Only the value 1 marks a boss; any other number counts as an ordinary enemy.
  IsBoss = enemyData.IsBoss() == 1;
}

float BattlingUnit::CalculateValue(float sourceValue, const EffectEntry& entry) {
  switch (entry.calculation) {
    case EnumEffectCalculateType::Add:
      return sourceValue + entry.value;
    case EnumEffectCalculateType::Multi:
      return sourceValue * entry.value;
    case EnumEffectCalculateType::Assignment:
      return entry.value;
  }
  // Reached only by a calculation value outside the three cases, and it wipes the attribute rather
  // than leaving it as it was.
  return 0.0f;
}

// Each layer works on the result of the one before, so order matters: Attack 10 with Add 5 and
// then Multi 2 gives 30, the other way round 25. The changes are made in place, so a second call
// with the same layers would raise the record again.
void BattlingUnit::SetIncreaseData(const std::vector<const EffectLayer*>& layers) {
  for (const EffectLayer* layer : layers) {
    if (layer == nullptr) continue;
    for (const RaisedAttribute& attribute : kRaised) {
      // A layer without an entry for this effect yields Add 0, which leaves the field unchanged.
      EffectEntry entry = Data::GetEffectEntry(*layer, attribute.effect);
      if (const auto* floatField = std::get_if<FloatField>(&attribute.field)) {
        this->*(*floatField) = CalculateValue(this->*(*floatField), entry);
      } else {
        // Counts lose their fraction after each layer, not once at the end: a count of 1 under two
        // layers of Multi 1.5 stays 1, although 1 x 1.5 x 1.5 is 2.25.
        IntField intField = std::get<IntField>(attribute.field);
        // Truncated toward zero, as the float-to-int conversion does.
        this->*intField = static_cast<int>(CalculateValue(static_cast<float>(this->*intField), entry));
      }
    }
  }
}

// Values that come straight from the row and are not raised, such as BaseAttackSpeed, RotateSpeed
// and Scale, do not appear in the text.
std::string BattlingUnit::ToString() const {
  std::string text;
  text += fmt::format("UnitId:{}\nAttack:{}\nMaxHealth:{}\nMoveSpeed:{}\nAttackSpeed:{}\nAttackRange:{}\n"
                      "ProjectileSpeed:{}\nAreaDamageRadius:{}\n",
                      Text(UnitId), Text(Attack), Text(MaxHealth), Text(MoveSpeed), Text(AttackSpeed),
                      Text(AttackRange), Text(ProjectileSpeed), Text(AreaDamageRadius));
  text += fmt::format("CriticalChance:{}\nCriticalFactor:{}\nRicochetChance:{}\nRicochetCount:{}\n",
                      Text(CriticalChance), Text(CriticalFactor), Text(RicochetChance), Text(RicochetCount));
  text += fmt::format("MultishotChance:{}\nMultishotCount:{}\nHealthRegen:{}\nDefensePercentage:{}\n",
                      Text(MultishotChance), Text(MultishotCount), Text(HealthRegen), Text(DefensePercentage));
  text += fmt::format("BlockDamage:{}\nKnockbackChance:{}\nKnockbackForce:{}\nReviveChance:{}\n", Text(BlockDamage),
                      Text(KnockbackChance), Text(KnockbackForce), Text(ReviveChance));
  text += fmt::format("SplashDamage:{}\nShieldCD:{}\nShieldRate:{}\nBombCDTime:{}\nBombArea:{}\nBombDamage:{}\n",
                      Text(SplashDamage), Text(ShieldCD), Text(ShieldRate), Text(BombCDTime), Text(BombArea),
                      Text(BombDamage));
  text += fmt::format("StunCD:{}\nStunDuration:{}\nPoisonCD:{}\nPoisonDamage:{}\nTeamHealCD:{}\nTeamHealPower:{}\n",
                      Text(StunCD), Text(StunDuration), Text(PoisonCD), Text(PoisonDamage), Text(TeamHealCD),
                      Text(TeamHealPower));
  return text;
}

}  // namespace Corvel
