// FsmState<Owner>: one state of a state machine over an owner of type Owner. The machine calls
// OnInit once when it is created, OnEnter / OnUpdate / OnLeave as it runs, and OnDestroy when
// it shuts down. States are reference-poolable (units take theirs from the ReferencePool) and
// the machine does not own them.
#pragma once
#include <typeindex>

#include "platform/framework/IReference.h"

namespace Corvel::Platform::Framework {

template <typename Owner>
class Fsm;

template <typename Owner>
class FsmState : public IReference {
 public:
  using FsmType = Fsm<Owner>;

  void Clear() override {}

  virtual void OnInit(FsmType& fsm) {}
  virtual void OnEnter(FsmType& fsm) {}
  virtual void OnUpdate(FsmType& fsm, float elapseSeconds, float realElapseSeconds) {}
  virtual void OnLeave(FsmType& fsm, bool isShutdown) {}
  virtual void OnDestroy(FsmType& fsm) {}

 protected:
  // Leaves this state for the machine's state of type TState (logged when it has none).
  template <typename TState>
  void ChangeState(FsmType& fsm) {
    fsm.template ChangeState<TState>();
  }
  void ChangeState(FsmType& fsm, std::type_index stateType) { fsm.ChangeState(stateType); }
};

}  // namespace Corvel::Platform::Framework
