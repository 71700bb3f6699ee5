/*
 * Starts resource initialisation on entry and polls a flag on each update; the completion callback
 * sets only that flag, and the next update makes the change to preloading.
 */
#include "shell/procedures/ProcedureInitResources.h"

#include "platform/core/Log.h"
#include "platform/framework/ProcedureRegistry.h"
#include "platform/framework/ResourceComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/procedures/ProcedurePreload.h"

namespace Corvel {

CORVEL_REGISTER_PROCEDURE(ProcedureInitResources, "Corvel.ProcedureInitResources")

void ProcedureInitResources::OnEnter(Owner& owner) {
  ProcedureBase::OnEnter(owner);
  // Cleared before the call below, so a callback that runs at once inside InitResources still
  // counts.
  initResourceComplete = false;
  GameEntry::Resource->InitResources([this] { OnInitResourcesComplete(); });
}

void ProcedureInitResources::OnUpdate(Owner& owner, float elapseSeconds, float realElapseSeconds) {
  ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  if (!initResourceComplete) return;
  ChangeProcedure<ProcedurePreload>(owner);
}

void ProcedureInitResources::OnInitResourcesComplete() {
  initResourceComplete = true;
  Platform::Log::Info("Init resources complete.");
}

}  // namespace Corvel
