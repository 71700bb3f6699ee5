/*
 * Holds the unit between strikes with a countdown loaded from its AttackSpeed on entry and run
 * down in real time. The target is refreshed first on each unblocked update, so losing it leads to
 * Recovery before the countdown can lead to Strike.
 */
#include "battle/units/states/UnitAttackIntervalState.h"

#include "battle/units/states/UnitPrepareState.h"
#include "battle/units/states/UnitRecoveryState.h"
#include "battle/units/states/UnitStrikeState.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel {

UnitAttackIntervalState* UnitAttackIntervalState::Create() {
  return Platform::Framework::ReferencePool::Acquire<UnitAttackIntervalState>();
}

void UnitAttackIntervalState::OnInit(FsmType& fsm) { UnitState::OnInit(fsm); }

void UnitAttackIntervalState::OnEnter(FsmType& fsm) {
  UnitState::OnEnter(fsm);
  owner = &fsm.owner();
  // Without unit data the wait is zero, so the first unblocked update with a target in range goes
  // to Strike.
  duration = owner->UnitData() ? owner->UnitData()->AttackSpeed : 0.0f;
}

void UnitAttackIntervalState::OnUpdate(FsmType& fsm, float elapseSeconds, float realElapseSeconds) {
  UnitState::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
  if (owner->IsPause() || owner->abnormalStates.ReleaseSkill) return;
  if (owner->inStun || owner->inTie) {
    ChangeState<UnitPrepareState>(fsm);
    return;
  }
  owner->UpdateTargetEntity();
  if (!owner->TargetInRange()) {
    ChangeState<UnitRecoveryState>(fsm);
    return;
  }
  // Reached only past the checks above, so a pause or ReleaseSkill freezes the countdown. From
  // 0.05 with 0.02 steps it gives 0.03, 0.01, -0.01, and the third update strikes.
  duration -= realElapseSeconds;
  if (duration <= 0) ChangeState<UnitStrikeState>(fsm);
}

void UnitAttackIntervalState::OnDestroy(FsmType& fsm) { UnitState::OnDestroy(fsm); }

}  // namespace Corvel
