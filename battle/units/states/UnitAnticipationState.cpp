/*
 * Holds a unit in its wind-up until the Anticipation2Strike toggle is set, then moves on to the
 * strike; a stun or tie sends it back to preparing.
 */
#include "battle/units/states/UnitAnticipationState.h"

#include "battle/units/states/UnitPrepareState.h"
#include "battle/units/states/UnitStrikeState.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel {

UnitAnticipationState* UnitAnticipationState::Create() {
  return Platform::Framework::ReferencePool::Acquire<UnitAnticipationState>();
}

void UnitAnticipationState::OnInit(FsmType& fsm) { UnitState::OnInit(fsm); }

void UnitAnticipationState::OnEnter(FsmType& fsm) {
  UnitState::OnEnter(fsm);
  owner = &fsm.owner();
  // Reset on entry so that each wind-up starts its clip once.
  isPlayed = false;
}

void UnitAnticipationState::OnUpdate(FsmType& fsm, float elapseSeconds, float realElapseSeconds) {
  UnitState::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
  // While paused the clip is not started either; it waits for the first free update.
  if (owner->IsPause() || owner->abnormalStates.ReleaseSkill) return;
  if (owner->inStun || owner->inTie) {
    ChangeState<UnitPrepareState>(fsm);
    return;
  }
  if (!isPlayed) {
    isPlayed = true;
    owner->PlayAnticipation();
  }
  // The range is not tested again: a wind-up once begun goes on to the strike.
  owner->UpdateTargetEntity();
  if (owner->stateToggles.Anticipation2Strike) {
    // Cleared before leaving, or the next wind-up would end at once.
    owner->stateToggles.Anticipation2Strike = false;
    ChangeState<UnitStrikeState>(fsm);
  }
}

void UnitAnticipationState::OnDestroy(FsmType& fsm) { UnitState::OnDestroy(fsm); }

}  // namespace Corvel
