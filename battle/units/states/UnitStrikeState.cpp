/*
 * Plays the strike once per entry and leaves by one of three ways: to Prepare on a stun or tie, to
 * Prepare when the target is lost before the first attack event, or to Recovery when the owner's
 * Strike2Recovery toggle is raised.
 */
#include "battle/units/states/UnitStrikeState.h"

#include "battle/units/states/UnitPrepareState.h"
#include "battle/units/states/UnitRecoveryState.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel {

UnitStrikeState* UnitStrikeState::Create() { return Platform::Framework::ReferencePool::Acquire<UnitStrikeState>(); }

void UnitStrikeState::OnInit(FsmType& fsm) { UnitState::OnInit(fsm); }

void UnitStrikeState::OnEnter(FsmType& fsm) {
  UnitState::OnEnter(fsm);
  owner = &fsm.owner();
  isPlayed = false;
  // A toggle left over from an earlier strike would otherwise end this one on its first unblocked
  // update.
  owner->stateToggles.Strike2Recovery = false;
}

void UnitStrikeState::OnUpdate(FsmType& fsm, float elapseSeconds, float realElapseSeconds) {
  UnitState::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
  if (owner->IsPause() || owner->abnormalStates.ReleaseSkill) return;
  if (owner->inStun || owner->inTie) {
    ChangeState<UnitPrepareState>(fsm);
    return;
  }
  if (!isPlayed) {
    isPlayed = true;
    owner->PlayStrike();
  }
  // Once an "atk" event has come the strike is no longer broken off.
  if (owner->atkEventCount == 0) {
    owner->UpdateTargetEntity();
    if (!owner->TargetInRange()) {
      // The strike has already been started above, even on the first update, so it is stopped and
      // its action reset before the state changes.
      owner->StopStrike();
      owner->ResetStrikeAction();
      ChangeState<UnitPrepareState>(fsm);
      return;
    }
  }
  if (owner->stateToggles.Strike2Recovery) {
    owner->stateToggles.Strike2Recovery = false;
    ChangeState<UnitRecoveryState>(fsm);
  }
}

void UnitStrikeState::OnDestroy(FsmType& fsm) { UnitState::OnDestroy(fsm); }

}  // namespace Corvel
