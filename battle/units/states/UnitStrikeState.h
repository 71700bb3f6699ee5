// UnitStrikeState: the strike: plays once; broken off while no "atk" event has come and the target is gone or out of range; goes on to Recovery when the strike ends.
#pragma once
#include "battle/units/EntityUnitLogicBase.h"

namespace Corvel {

class UnitStrikeState : public EntityUnitLogicBase::UnitState {
 public:
  using UnitState = EntityUnitLogicBase::UnitState;

  static UnitStrikeState* Create();

  void OnInit(FsmType& fsm) override;
  void OnEnter(FsmType& fsm) override;
  void OnUpdate(FsmType& fsm, float elapseSeconds, float realElapseSeconds) override;
  void OnDestroy(FsmType& fsm) override;
  void Clear() override {}

  EntityUnitLogicBase* owner = nullptr;
  bool isPlayed = false;
};

}  // namespace Corvel
