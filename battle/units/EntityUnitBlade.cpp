/*
 * Deals damage when a blade collider touches a unit, independently of the strike animation. The
 * handlers registered for "UnitBlade" call HitUnit and later forget the contact, which is stored
 * in the victim's dicInnerBlade so that one pass hits once. Separately, UpdateTargetEntity decides
 * when the looping strike has to end.
 */
#include "battle/units/EntityUnitBlade.h"

#include <cmath>

#include "battle/control/LevelControl.h"
#include "battle/units/UnitTriggerHandlers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/EntityLogic.h"
#include "platform/physics/Collider2D.h"
#include "platform/skeleton/TrackEntry.h"

namespace Corvel {

CORVEL_REGISTER_ENTITY_LOGIC(EntityUnitBlade)

using namespace Platform;

namespace {

// Keyed by (blade, collider name): each blade of the shadow hits once per pass.
std::pair<int, std::string> BladeKey(const EntityUnitLogicBase& blade, const Collider2D& collider) {
  // Colliders under one blade unit need different names, since two with the same name share a key
  // and count as one contact.
  return {blade.Id(), collider.gameObject().name()};
}

// Nothing reads this constant; its initialiser is what performs the registration, during static
// initialisation.
[[maybe_unused]] const bool bladeRegistered = UnitTriggerHandlers::Register(
    "UnitBlade", {[](EntityUnitLogicBase& self, Collider2D& other) { EntityUnitBlade::HitUnit(self, other); },
                  [](EntityUnitLogicBase& self, Collider2D& other) {
                    // Here self is the victim and other the blade; erasing the key lets the same
                    // blade hit again on its next pass.
                    if (auto* blade = UnitTriggerHandlers::NearestInParents<EntityUnitBlade>(other.gameObject()))
                      self.dicInnerBlade.erase(BladeKey(*blade, other));
                  }});

}  // namespace

void EntityUnitBlade::OnInit(const UserData& userData) {
  EntityUnitLogicBase::OnInit(userData);
  atkShadow = transform().Find("atk_shadow");
}

void EntityUnitBlade::OnShow(const UserData& userData) {
  EntityUnitLogicBase::OnShow(userData);
  if (!IsActiveUnit()) return;
  gameObject().SetActive(true);
  CreateFsm();
}

void EntityUnitBlade::OnHide(bool isShutdown, const UserData& userData) {
  EntityUnitLogicBase::OnHide(isShutdown, userData);
  DestroyFsm();
}

void EntityUnitBlade::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityUnitLogicBase::OnUpdate(elapseSeconds, realElapseSeconds);
  // The spin runs on the frame's own time (not the unit's rate) but stops with the unit.
  if (!IsActiveUnit() || IsPause() || atkShadow == nullptr || !SpinsShadow()) return;
  Vector3 euler = atkShadow->localEulerAngles();
  // AttackSpeed 2 over a 0.02 second frame turns the shadow by 2 * 360 * 0.02 = 14.4 degrees, and
  // fmod keeps the angle from growing without limit.
  euler.z = std::fmod(euler.z - UnitData()->AttackSpeed * 360.0f * elapseSeconds, 360.0f);
  atkShadow->SetLocalEulerAngles(euler);
}

void EntityUnitBlade::PlayMove() { PlayOnTrack0("move", true, true); }

// The base version is not called, so inStrike stays false and the strike timer cannot cut the
// looping strike short.
void EntityUnitBlade::PlayAnticipation() {
  if (!PlayOnTrack0("anticipation", false, false, true)) stateToggles.Anticipation2Strike = true;
}

void EntityUnitBlade::PlayStrike() { PlayOnTrack0("atk", true, true); }

void EntityUnitBlade::StopStrike() { PlayOnTrack0("move", true, false); }

void EntityUnitBlade::PlayRecovery() { stateToggles.Recovery2Prepare = true; }

void EntityUnitBlade::UpdateTargetEntity() {
  EntityUnitLogicBase::UpdateTargetEntity();
  EntityUnitLogicBase* target = TargetEntity();
  if (target == nullptr) return;
  const float gap = LevelControl::CalculateVector2BetweenEntities(this, target).second;
  // With AttackRange 1.5, a gap of 1.48 keeps the strike going, while 1.495 ends it although
  // TargetInRange would still accept that gap.
  if (UnitData()->AttackRange < gap + 0.01f) stateToggles.Strike2Recovery = true;
}

// Unlike the base, a finished "atk" is ignored, because each turn of the loop completes once and
// would end the strike.
void EntityUnitBlade::OnUnitAnimationComplete(TrackEntry& trackEntry) {
  if (!IsActiveUnit()) return;
  if (trackEntry.name() == "anticipation")
    stateToggles.Anticipation2Strike = true;
  else if (trackEntry.name() == "recovery")
    stateToggles.Recovery2Prepare = true;
}

void EntityUnitBlade::HitUnit(EntityUnitLogicBase& victim, Collider2D& bladeCollider) {
  auto* blade = UnitTriggerHandlers::NearestInParents<EntityUnitBlade>(bladeCollider.gameObject());
  if (blade == nullptr || !blade->IsActiveUnit()) return;
  // A failed insert means this contact has already hit, so it must come before the attack count,
  // the stun and the damage.
  if (!victim.dicInnerBlade.emplace(BladeKey(*blade, bladeCollider), true).second) return;
  // Held here: the hit may end the battle, which hides the blade and drops its record.
  const std::shared_ptr<BattlingUnit> attributes = blade->entityDataUnit()->UnitData;
  const BattlingUnit& unit = *attributes;
  LevelControl* control = blade->Control();
  if (!blade->IsEnemy() && control != nullptr) control->AddAttackCount(unit.UnitId);
  if (blade->stunReady) {
    // Spent on the first new contact, so one charge stuns one victim.
    blade->stunReady = false;
    victim.InStun(unit.StunDuration);
  }
  auto [strike, critical] = blade->RollCritical(blade->Damage(), unit, victim.Position2D());
  // Taken before the damage, so the splash below uses the place and size the victim had when it
  // was struck.
  const UnitBody victimBody = victim.Body();
  victim.ReceiveDamage(strike, critical, blade);
  // If the hit hid the blade, its record is gone, so the sound and the splash are skipped.
  if (!blade->IsActiveUnit()) return;
  blade->PlaySound(unit.HitSoundID);
  blade->SplashAround(unit, victimBody, strike, "research_unit_3_splash_range");
}

}  // namespace Corvel
