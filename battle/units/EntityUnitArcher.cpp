/*
 * Turns a strike into wind-up, "atk" and recovery animations and acts on the events inside the
 * "atk" one. Each accepted event is counted and handed to OnAtkEvent, which a derived class can
 * replace without touching the timing.
 */
#include "battle/units/EntityUnitArcher.h"

#include "battle/control/LevelControl.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/EntityLogic.h"
#include "platform/skeleton/TrackEntry.h"

namespace Corvel {

CORVEL_REGISTER_ENTITY_LOGIC(EntityUnitArcher)

using namespace Platform;

void EntityUnitArcher::OnInit(const UserData& userData) { EntityUnitLogicBase::OnInit(userData); }

void EntityUnitArcher::OnShow(const UserData& userData) {
  EntityUnitLogicBase::OnShow(userData);
  if (!IsActiveUnit()) return;
  gameObject().SetActive(true);
  CreateFsm();
}

void EntityUnitArcher::OnHide(bool isShutdown, const UserData& userData) {
  EntityUnitLogicBase::OnHide(isShutdown, userData);
  DestroyFsm();
}

void EntityUnitArcher::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityUnitLogicBase::OnUpdate(elapseSeconds, realElapseSeconds);
}

void EntityUnitArcher::PlayMove() { PlayOnTrack0("move", true, false); }

void EntityUnitArcher::PlayAnticipation() {
  // The base call starts the strike timer, which ends the cycle even if no animation reports
  // completion.
  EntityUnitLogicBase::PlayAnticipation();
  // Without a wind-up animation the strike follows at once.
  if (!PlayOnTrack0("anticipation", false, true, true)) stateToggles.Anticipation2Strike = true;
}

void EntityUnitArcher::PlayStrike() { PlayOnTrack0("atk", false, true); }

void EntityUnitArcher::StopStrike() { PlayOnTrack0("move", true, false); }

// The result can be ignored: with no recovery animation, the timer started in PlayAnticipation
// still sets Recovery2Prepare.
void EntityUnitArcher::PlayRecovery() { PlayOnTrack0("recovery", false, true, true); }

void EntityUnitArcher::OnUnitEvent(TrackEntry& trackEntry, const SkeletonEventData& e) {
  if (!IsActiveUnit()) return;
  // Both names must match, so an "atk" event placed in another animation neither counts nor fires.
  if (e.name != "atk" || trackEntry.name() != "atk") return;
  // Raised before OnAtkEvent, so the first shot after a show is number 1, not 0.
  ++atkEventCount;
  if (!IsEnemy()) Control()->AddAttackCount(UnitData()->UnitId);
  OnAtkEvent();
}

void EntityUnitArcher::OnUnitAnimationComplete(TrackEntry& trackEntry) {
  EntityUnitLogicBase::OnUnitAnimationComplete(trackEntry);
}

}  // namespace Corvel
