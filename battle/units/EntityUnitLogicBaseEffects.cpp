// EntityUnitLogicBase: the timed conditions a unit can be in, its healing and poison, the charged
// abilities its cooldowns set, and the change of a unit on the field by an in-battle upgrade.
// Their countdowns run in the per-frame update on unit time.
#include "battle/control/LevelControl.h"
#include "battle/units/AmountRule.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Corvel {

using namespace Platform;

namespace {

// Optional spines may be passed straight in: a null one is skipped. The object is switched on here
// because effect spines can be inactive between uses.
void Play(SkeletonAnimation* spine, const char* animation, bool loop) {
  if (spine == nullptr) return;
  spine->gameObject().SetActive(true);
  spine->state().SetAnimation(0, animation, loop);
}

// health + amount, but never above the maximum.
BIorF CappedHealth(const BIorF& health, const BIorF& amount, const BIorF& maxHealth) {
  BIorF sum = health + amount;
  return AmountRule::Exceeds(sum, maxHealth) ? maxHealth : sum;
}

}  // namespace

// A new stun overwrites the remaining time instead of adding to it. Clearing the toggles drops any
// state change already requested, so the state machine cannot act on it later.
void EntityUnitLogicBase::InStun(float stunDuration) {
  if (!active_) return;
  inStun = true;
  stunLastTime = stunDuration;
  stateToggles = UnitFsmStateToggles{};
  if (thunderSpine != nullptr) Play(thunderSpine, "leiji", false);
  if (stunSpine != nullptr) Play(stunSpine, "touyun", true);
}

void EntityUnitLogicBase::InTie(float stunDuration) {
  if (!active_) return;
  tieLastTime = stunDuration;
  stateToggles = UnitFsmStateToggles{};
  inTie = true;
  // StopStrike is virtual and does nothing in the base; it runs after inTie is set, so an override
  // already sees the unit as tied.
  StopStrike();
}

void EntityUnitLogicBase::InknockBack(float backDirX, float backDirY, float ForceValue) {
  if (!active_) return;
  stateToggles = UnitFsmStateToggles{};
  inKnockBack = true;
  // The push strength also sets the duration: a ForceValue of 10 gives 0.33.
  knockBackLastTime = ForceValue * 0.033f;
  if (knockBackSpine != nullptr) {
    // Radians to degrees, less a quarter turn, so an upward push (0, 1) leaves the effect
    // unrotated and a push to the right (1, 0) turns it to -90.
    float angle = std::atan2(backDirY, backDirX) * 57.29578f - 90.0f;
    knockBackSpine->transform().SetLocalEulerAngles({0, 0, angle});
    Play(knockBackSpine, "animation", true);
  }
  StopStrike();
}

void EntityUnitLogicBase::InUnrivaled(float unrivaledTime) {
  inUnrivaled = true;
  unrivaledLastTime = unrivaledTime;
  if (unrivaledImg != nullptr) unrivaledImg->gameObject().SetActive(true);
}

void EntityUnitLogicBase::BeSuper(float upgradeRate, float lastTime) {
  if (!active_) return;
  inSuper = true;
  superLastTime = lastTime;
  superRate = upgradeRate;
  // Computed from the record's Attack, not the current damage, so repeated calls do not compound:
  // Attack 100 at rate 1.5 gives 150 both times.
  damage = BIorF(UnitData()->Attack * upgradeRate);
  Play(superSpine, "huoyan", true);
}

void EntityUnitLogicBase::BeHealed(const BIorF& healValue) {
  if (!active_) return;
  health = CappedHealth(health, healValue, maxHealth);
  SetHealthPreference();
  Play(healSpine, "atk", false);
}

void EntityUnitLogicBase::HealSelf(float timeDelta) {
  if (!active_) return;
  const float regen = UnitData()->HealthRegen;
  if (regen == 0) return;
  // HealthRegen is a percentage of maximum health per unit of time: regen 2, maximum 500 and
  // timeDelta 0.5 restore 5.
  health = CappedHealth(health, maxHealth * BIorF(regen * timeDelta / 100.0f), maxHealth);
  SetHealthPreference();
  if (autoRecoveHealthAni != nullptr) {
    const bool wounded = GetCurrentHealthRate() < 1;
    // The activeSelf check keeps the looping animation from restarting on each call while the unit
    // stays wounded.
    if (wounded && !autoRecoveHealthAni->gameObject().activeSelf())
      Play(autoRecoveHealthAni, "animation", true);
    else if (!wounded)
      autoRecoveHealthAni->gameObject().SetActive(false);
  }
}

void EntityUnitLogicBase::BePoison(float poisonRate) {
  // A unit already at zero health is left alone, so a further poison tick cannot call UnitDie
  // again.
  if (!active_ || AmountRule::AtMostZero(health)) return;
  health -= maxHealth * BIorF(poisonRate / 100.0f);
  if (AmountRule::AtMostZero(health))
    UnitDie(false);
  else
    SetHealthPreference();
}

void EntityUnitLogicBase::OpenShield() {
  hasShield = true;
  if (shieldImg != nullptr) shieldImg->gameObject().SetActive(true);
}

void EntityUnitLogicBase::TeamHeal() {
  if (LevelControl* control = Control()) control->HealAllTeam(IsEnemy(), damage);
}

void EntityUnitLogicBase::ChangeBattlingEffectValue(Data::EnumEffectType effectType, float oldValue, float newValue) {
  // oldValue is the divisor below, so zero must leave here.
  if (!active_ || oldValue == 0) return;
  BattlingUnit& unit = *entityDataUnit_->UnitData;
  const float ratio = newValue / oldValue;
  switch (effectType) {
    case Data::EnumEffectType::AttackSpeed:
      unit.SetAttackSpeed(unit.AttackSpeed * ratio);
      break;
    case Data::EnumEffectType::MaxHealth:
      unit.SetMaxHealth(unit.MaxHealth * ratio);
      maxHealth = maxHealth * BIorF(ratio);
      // Health scales with the maximum, keeping the same share: 50 of 200 at ratio 1.5 becomes 75
      // of 300.
      health = health * BIorF(ratio);
      SetHealthPreference();
      break;
    case Data::EnumEffectType::Attack:
      unit.SetAttack(unit.Attack * ratio);
      // Scaling the current damage preserves a BeSuper boost: Attack 100 boosted to 150, at ratio
      // 1.2, becomes 180, which is 120 x 1.5.
      damage = damage * BIorF(ratio);
      break;
    default:
      break;
  }
}

}  // namespace Corvel
