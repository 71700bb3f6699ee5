// UnitPrepareState: the unit looks for a target and walks until one is in range; it waits while stunned or tied.
#pragma once
#include "battle/units/EntityUnitLogicBase.h"

namespace Corvel {

class UnitPrepareState : public EntityUnitLogicBase::UnitState {
 public:
  using UnitState = EntityUnitLogicBase::UnitState;

  static UnitPrepareState* Create();

  void OnInit(FsmType& fsm) override;
  void OnEnter(FsmType& fsm) override;
  void OnUpdate(FsmType& fsm, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(FsmType& fsm, bool isShutdown) override;
  void OnDestroy(FsmType& fsm) override;
  void Clear() override {}

  EntityUnitLogicBase* owner = nullptr;
  bool isPlayed = false;
};

}  // namespace Corvel
