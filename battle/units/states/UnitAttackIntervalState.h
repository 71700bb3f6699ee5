// UnitAttackIntervalState: registered with every machine, though no transition enters it: a pause between strikes measured in real seconds.
#pragma once
#include "battle/units/EntityUnitLogicBase.h"

namespace Corvel {

class UnitAttackIntervalState : public EntityUnitLogicBase::UnitState {
 public:
  using UnitState = EntityUnitLogicBase::UnitState;

  static UnitAttackIntervalState* Create();

  void OnInit(FsmType& fsm) override;
  void OnEnter(FsmType& fsm) override;
  void OnUpdate(FsmType& fsm, float elapseSeconds, float realElapseSeconds) override;
  void OnDestroy(FsmType& fsm) override;
  void Clear() override {}

  EntityUnitLogicBase* owner = nullptr;
  float duration = 0;
};

}  // namespace Corvel
