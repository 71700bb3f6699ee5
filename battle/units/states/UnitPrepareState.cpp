/*
 * Starts an attack cycle: each unblocked update refreshes the target, then either hands over to
 * Anticipation or starts the walk once per entry. The other states fall back here on a stun or
 * tie, which this state simply waits out.
 */
#include "battle/units/states/UnitPrepareState.h"

#include "battle/units/states/UnitAnticipationState.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel {

UnitPrepareState* UnitPrepareState::Create() { return Platform::Framework::ReferencePool::Acquire<UnitPrepareState>(); }

void UnitPrepareState::OnInit(FsmType& fsm) { UnitState::OnInit(fsm); }

void UnitPrepareState::OnEnter(FsmType& fsm) {
  UnitState::OnEnter(fsm);
  owner = &fsm.owner();
  isPlayed = false;
  // Strike may be broken off only while this count is zero and does not reset it on entry, so it
  // is cleared here.
  owner->atkEventCount = 0;
}

void UnitPrepareState::OnUpdate(FsmType& fsm, float elapseSeconds, float realElapseSeconds) {
  UnitState::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
  if (owner->IsPause() || owner->abnormalStates.ReleaseSkill) return;
  if (owner->inStun || owner->inTie) return;
  owner->UpdateTargetEntity();
  if (owner->TargetInRange()) {
    // Leaving before PlayMove means a unit whose target is already in range never starts walking.
    ChangeState<UnitAnticipationState>(fsm);
    return;
  }
  if (!isPlayed) {
    isPlayed = true;
    owner->PlayMove();
  }
}

void UnitPrepareState::OnLeave(FsmType& fsm, bool isShutdown) { UnitState::OnLeave(fsm, isShutdown); }

void UnitPrepareState::OnDestroy(FsmType& fsm) { UnitState::OnDestroy(fsm); }

}  // namespace Corvel
