#include "shell/procedures/ProcedureSplash.h"

#include "platform/core/Log.h"
#include "platform/framework/BaseComponent.h"
#include "platform/framework/ProcedureRegistry.h"
#include "platform/framework/ResourceComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/procedures/ProcedureCheckVersion.h"
#include "shell/procedures/ProcedureInitResources.h"
#include "shell/procedures/ProcedurePreload.h"

namespace Corvel {

CORVEL_REGISTER_PROCEDURE(ProcedureSplash, "Corvel.ProcedureSplash")

using Platform::Log;
using Platform::Framework::ResourceMode;

void ProcedureSplash::OnUpdate(Owner& owner, float elapseSeconds, float realElapseSeconds) {
  ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  if (GameEntry::Base && GameEntry::Base->editorResourceMode()) {
    Log::Info("Editor resource mode detected.");
    ChangeProcedure<ProcedurePreload>(owner);
  } else if (GameEntry::Resource->resourceMode() == ResourceMode::Package) {
    Log::Info("Package resource mode detected.");
    ChangeProcedure<ProcedureInitResources>(owner);
  } else {
    Log::Info("Updatable resource mode detected.");
    ChangeProcedure<ProcedureCheckVersion>(owner);
  }
}

}  // namespace Corvel
