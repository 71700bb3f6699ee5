/*
 * Turns the unit's pivot continuously and deals damage when its head touches another unit, not at
 * a moment of the attack clip. Hits arrive from the victim's side: its trigger handler calls
 * HitUnit, which climbs from the head to the pendulum and notes the victim in dicAttackedEntity.
 * OnUpdate ages those notes and drops them once a full turn's time has passed, which allows the
 * next hit. The play methods and the animation callback just set toggles and clips for the state
 * machine, which lives from OnShow to OnHide.
 */
#include "battle/units/EntityUnitPendulum.h"

#include <cmath>
#include <iterator>

#include "battle/control/LevelControl.h"
#include "battle/units/UnitTriggerHandlers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/EntityLogic.h"
#include "platform/physics/Collider2D.h"
#include "platform/skeleton/TrackEntry.h"

namespace Corvel {

CORVEL_REGISTER_ENTITY_LOGIC(EntityUnitPendulum)

using namespace Platform;

namespace {

// The head sits under "center_bounds" under "unit_preference" under the entity.
constexpr int kHeadDepth = 3;

// No forget handler is given, so leaving the head's path does not reset the wait; that is left to
// the timer in OnUpdate.
[[maybe_unused]] const bool pendulumRegistered = UnitTriggerHandlers::Register(
    "UnitPendulum", {[](EntityUnitLogicBase& self, Collider2D& other) { EntityUnitPendulum::HitUnit(self, other); },
                     nullptr});

}  // namespace

void EntityUnitPendulum::OnInit(const UserData& userData) { EntityUnitLogicBase::OnInit(userData); }

void EntityUnitPendulum::OnShow(const UserData& userData) {
  EntityUnitLogicBase::OnShow(userData);
  // Notes from an earlier show must go, or units with those ids would be spared at first.
  dicAttackedEntity.clear();
  // The base class may leave the unit inactive, and then no state machine is created.
  if (!IsActiveUnit()) return;
  gameObject().SetActive(true);
  CreateFsm();
}

void EntityUnitPendulum::OnHide(bool isShutdown, const UserData& userData) {
  EntityUnitLogicBase::OnHide(isShutdown, userData);
  DestroyFsm();
}

void EntityUnitPendulum::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityUnitLogicBase::OnUpdate(elapseSeconds, realElapseSeconds);
  // The swing and its hit timers run on the frame's own time (not the unit's rate) but stop
  // with the unit.
  if (!IsActiveUnit() || IsPause()) return;
  const float attackSpeed = UnitData()->AttackSpeed;
  if (unitPreference != nullptr) {
    Vector3 euler = unitPreference->localEulerAngles();
    // AttackSpeed is in turns per second: 0.5 over a 0.02 second frame adds 3.6 degrees. fmod
    // keeps the angle from growing without end.
    euler.z = std::fmod(euler.z + attackSpeed * 360.0f * elapseSeconds, 360.0f);
    unitPreference->SetLocalEulerAngles(euler);
  }
  // One hit per turn: at 0.5 turns per second a victim is spared for 2 seconds. With no speed the
  // wait is infinite, so a noted victim is not released.
  const float rehit = attackSpeed > 0 ? 1.0f / attackSpeed : INFINITY;
  for (auto it = dicAttackedEntity.begin(); it != dicAttackedEntity.end();) {
    it->second += elapseSeconds;
    // erase returns the following entry, so the iterator advances exactly once either way.
    it = it->second >= rehit ? dicAttackedEntity.erase(it) : std::next(it);
  }
}

void EntityUnitPendulum::PlayMove() { PlayOnTrack0("move", true, false); }

void EntityUnitPendulum::PlayAnticipation() {
  // When the clip does not start, no completion would arrive, so the toggle is set at once.
  if (!PlayOnTrack0("anticipation", false, false, true)) stateToggles.Anticipation2Strike = true;
}

void EntityUnitPendulum::PlayStrike() { PlayOnTrack0("atk", true, false); }

void EntityUnitPendulum::StopStrike() { PlayOnTrack0("move", true, false); }

// There is no recovery clip to wait for, so the unit is ready again immediately.
void EntityUnitPendulum::PlayRecovery() { stateToggles.Recovery2Prepare = true; }

void EntityUnitPendulum::UpdateTargetEntity() {
  EntityUnitLogicBase::UpdateTargetEntity();
  // Read after the base call, which may have picked another target.
  EntityUnitLogicBase* target = TargetEntity();
  if (target == nullptr) return;
  if (LevelControl::CalculateVector2BetweenEntities(this, target).second > UnitData()->AttackRange)
    stateToggles.Strike2Recovery = true;
}

void EntityUnitPendulum::OnUnitAnimationComplete(TrackEntry& trackEntry) {
  if (!IsActiveUnit()) return;
  if (trackEntry.name() == "anticipation")
    stateToggles.Anticipation2Strike = true;
  else if (trackEntry.name() == "recovery")
    stateToggles.Recovery2Prepare = true;
}

void EntityUnitPendulum::HitUnit(EntityUnitLogicBase& victim, Collider2D& headCollider) {
  auto* pendulum = UnitTriggerHandlers::OnAncestor<EntityUnitPendulum>(headCollider.gameObject(), kHeadDepth);
  if (pendulum == nullptr || !pendulum->IsActiveUnit()) return;
  // emplace tests and records in one step: it fails while the victim's note is still there. Doing
  // this before the damage also keeps a repeated contact out.
  if (!pendulum->dicAttackedEntity.emplace(victim.Id(), 0.0f).second) return;
  // Held because the damage may end the battle and drop the pendulum's record.
  const std::shared_ptr<BattlingUnit> attributes = pendulum->entityDataUnit()->UnitData;
  auto [strike, critical] = pendulum->RollCritical(pendulum->Damage(), *attributes, victim.Position2D());
  victim.ReceiveDamage(strike, critical, pendulum);
}

}  // namespace Corvel
