/*
 * Plays the clips of a close-range attacker and turns the "atk" event of its strike clip into
 * damage. The state machine created in OnShow calls the play methods; the skeleton then calls
 * OnUnitEvent, which leads to StrikeTargetEntity and from there to the target's ReceiveDamage and
 * the splash. The ready flag for stun and the attack event count are shared with the base class.
 */
#include "battle/units/EntityUnitWarrior.h"

#include "battle/control/LevelControl.h"
#include "platform/engine/Transform.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/EntityLogic.h"
#include "platform/skeleton/TrackEntry.h"

namespace Corvel {

CORVEL_REGISTER_ENTITY_LOGIC(EntityUnitWarrior)

using namespace Platform;

void EntityUnitWarrior::OnInit(const UserData& userData) { EntityUnitLogicBase::OnInit(userData); }

void EntityUnitWarrior::OnShow(const UserData& userData) {
  EntityUnitLogicBase::OnShow(userData);
  // An inactive unit gets no state machine.
  if (!IsActiveUnit()) return;
  gameObject().SetActive(true);
  CreateFsm();
}

void EntityUnitWarrior::OnHide(bool isShutdown, const UserData& userData) {
  EntityUnitLogicBase::OnHide(isShutdown, userData);
  DestroyFsm();
}

void EntityUnitWarrior::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityUnitLogicBase::OnUpdate(elapseSeconds, realElapseSeconds);
}

void EntityUnitWarrior::PlayMove() { PlayOnTrack0("move", true, false); }

void EntityUnitWarrior::PlayAnticipation() {
  EntityUnitLogicBase::PlayAnticipation();
  // If the clip does not start, the toggle is set directly so that the wind-up cannot hang.
  if (!PlayOnTrack0("anticipation", false, true, true)) stateToggles.Anticipation2Strike = true;
}

void EntityUnitWarrior::PlayStrike() {
  PlayOnTrack0("atk", false, true);
  // Attacks are counted for the player's side, once per strike clip and whether or not the blow
  // lands.
  if (!IsEnemy()) Control()->AddAttackCount(UnitData()->UnitId);
  PlaySound(UnitData()->FireSoundId);
}

void EntityUnitWarrior::StopStrike() { PlayOnTrack0("move", true, false); }

void EntityUnitWarrior::PlayRecovery() { PlayOnTrack0("recovery", false, true, true); }

void EntityUnitWarrior::OnUnitEvent(TrackEntry& trackEntry, const SkeletonEventData& e) {
  if (!IsActiveUnit()) return;
  // The clip is checked along with the event name, so an "atk" event from another clip deals no
  // damage.
  if (e.name != "atk" || trackEntry.name() != "atk") return;
  ++atkEventCount;
  StrikeTargetEntity();
}

void EntityUnitWarrior::OnUnitAnimationComplete(TrackEntry& trackEntry) {
  EntityUnitLogicBase::OnUnitAnimationComplete(trackEntry);
}

void EntityUnitWarrior::StrikeTargetEntity() {
  EntityUnitLogicBase* target = TargetEntity();
  if (target == nullptr || target->Id() != targetEntityId) return;
  // Held here: the strike may end the battle, which hides this unit and drops its record.
  const std::shared_ptr<BattlingUnit> attributes = entityDataUnit()->UnitData;
  const BattlingUnit& unit = *attributes;
  if (stunReady) {
    // The charge is spent on this strike, and the stun goes in before the damage can remove the
    // target.
    stunReady = false;
    target->InStun(unit.StunDuration);
  }
  auto [strike, critical] = RollCritical(damage, unit, target->Position2D());
  PlaySound(unit.HitSoundID);
  // Copied before the damage, since a killed target leaves the field and the splash still needs
  // its place.
  const UnitBody targetBody = target->Body();
  target->ReceiveDamage(strike, critical, this);
  // The state machine only asks whether any event came; the strike counts on top of it.
  ++atkEventCount;
  // The strike may have taken this unit off the field, and then the splash is skipped.
  if (IsActiveUnit()) SplashAround(unit, targetBody, strike, "research_unit_1_splash_range");
}

}  // namespace Corvel
