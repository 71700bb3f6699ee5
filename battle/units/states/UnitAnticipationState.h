// UnitAnticipationState: the wind-up: plays once, keeps the target fresh, and goes on to Strike when the wind-up animation ends.
#pragma once
#include "battle/units/EntityUnitLogicBase.h"

namespace Corvel {

class UnitAnticipationState : public EntityUnitLogicBase::UnitState {
 public:
  using UnitState = EntityUnitLogicBase::UnitState;

  static UnitAnticipationState* Create();

  void OnInit(FsmType& fsm) override;
  void OnEnter(FsmType& fsm) override;
  void OnUpdate(FsmType& fsm, float elapseSeconds, float realElapseSeconds) override;
  void OnDestroy(FsmType& fsm) override;
  void Clear() override {}

  EntityUnitLogicBase* owner = nullptr;
  bool isPlayed = false;
};

}  // namespace Corvel
