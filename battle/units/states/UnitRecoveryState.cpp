/*
 * Plays the recovery once per entry, then polls the owner's Recovery2Prepare toggle, which is
 * raised outside this state, to return to Prepare. A stun or tie cuts it short.
 */
#include "battle/units/states/UnitRecoveryState.h"

#include "battle/units/states/UnitPrepareState.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel {

UnitRecoveryState* UnitRecoveryState::Create() {
  return Platform::Framework::ReferencePool::Acquire<UnitRecoveryState>();
}

void UnitRecoveryState::OnInit(FsmType& fsm) { UnitState::OnInit(fsm); }

void UnitRecoveryState::OnEnter(FsmType& fsm) {
  UnitState::OnEnter(fsm);
  owner = &fsm.owner();
  isPlayed = false;
}

void UnitRecoveryState::OnUpdate(FsmType& fsm, float elapseSeconds, float realElapseSeconds) {
  UnitState::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
  if (owner->IsPause() || owner->abnormalStates.ReleaseSkill) return;
  if (owner->inStun || owner->inTie) {
    ChangeState<UnitPrepareState>(fsm);
    return;
  }
  // The animation starts on the first unblocked update rather than on entry, so a unit that
  // arrives paused holds it back.
  if (!isPlayed) {
    isPlayed = true;
    owner->PlayRecovery();
  }
  owner->UpdateTargetEntity();
  if (owner->stateToggles.Recovery2Prepare) {
    // OnEnter does not reset this toggle; left set, it would end the next recovery on its first
    // unblocked update.
    owner->stateToggles.Recovery2Prepare = false;
    ChangeState<UnitPrepareState>(fsm);
  }
}

void UnitRecoveryState::OnDestroy(FsmType& fsm) { UnitState::OnDestroy(fsm); }

}  // namespace Corvel
