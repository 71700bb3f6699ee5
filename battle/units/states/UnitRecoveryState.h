// UnitRecoveryState: the recovery: plays once and goes back to Prepare once Recovery2Prepare is set.
#pragma once
#include "battle/units/EntityUnitLogicBase.h"

namespace Corvel {

class UnitRecoveryState : public EntityUnitLogicBase::UnitState {
 public:
  using UnitState = EntityUnitLogicBase::UnitState;

  static UnitRecoveryState* Create();

  void OnInit(FsmType& fsm) override;
  void OnEnter(FsmType& fsm) override;
  void OnUpdate(FsmType& fsm, float elapseSeconds, float realElapseSeconds) override;
  void OnDestroy(FsmType& fsm) override;
  void Clear() override {}

  EntityUnitLogicBase* owner = nullptr;
  bool isPlayed = false;
};

}  // namespace Corvel
