/*
 * Changes the current procedure by registered name, resolving the name to a type and checking both
 * before the machine is touched.
 */
#include "platform/framework/ProcedureBase.h"

#include "platform/core/Log.h"
#include "platform/framework/ProcedureRegistry.h"

namespace Corvel::Platform::Framework {

bool ProcedureBase::ChangeProcedure(ProcedureOwner& owner, std::string_view registeredName) {
  auto type = ProcedureRegistry::FindType(registeredName);
  if (!type) {
    Log::Error("Can not change procedure: no procedure is registered as '{0}'.", registeredName);
    return false;
  }
  // A name can be registered for a class that this machine was not given as a state.
  if (owner.GetState(*type) == nullptr) {
    Log::Error("Can not change procedure: '{0}' is not one of this game's procedures.", registeredName);
    return false;
  }
  ChangeState(owner, *type);
  return true;
}

}  // namespace Corvel::Platform::Framework
