// ProcedureBase: a game phase (launch, preload, level, ...). Procedures are the states of the
// procedure component's machine; the hooks are those of FsmState (OnInit, OnEnter, OnUpdate,
// OnLeave, OnDestroy), each taking the machine (ProcedureOwner), whose named data carries
// values across procedures. A procedure changes the current one from its own OnUpdate.
#pragma once
#include <string_view>

#include "platform/framework/Fsm.h"
#include "platform/framework/FsmState.h"

namespace Corvel::Platform::Framework {

class ProcedureComponent;
using ProcedureOwner = Fsm<ProcedureComponent>;

class ProcedureBase : public FsmState<ProcedureComponent> {
 protected:
  template <typename TProcedure>
  void ChangeProcedure(ProcedureOwner& owner) {
    ChangeState<TProcedure>(owner);
  }
  // By registered name ("Corvel.ProcedureLevel"); an unknown name, or a procedure the machine
  // does not hold, is logged and changes nothing. True when the change happened.
  bool ChangeProcedure(ProcedureOwner& owner, std::string_view registeredName);
};

}  // namespace Corvel::Platform::Framework
