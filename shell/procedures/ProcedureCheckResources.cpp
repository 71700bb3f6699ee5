/*
 * Runs the resource check and picks the next procedure from the state of one resource group. The
 * check reports through a callback that only stores its result in the members; OnUpdate reads them
 * and makes the change of procedure.
 */
#include "shell/procedures/ProcedureCheckResources.h"

#include "platform/core/Log.h"
#include "platform/framework/FsmBase.h"
#include "platform/framework/ProcedureRegistry.h"
#include "platform/framework/ResourceComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/procedures/ProcedurePreload.h"
#include "shell/procedures/ProcedureUpdateResources.h"

namespace Corvel {

CORVEL_REGISTER_PROCEDURE(ProcedureCheckResources, "Corvel.ProcedureCheckResources")

using Platform::Log;

void ProcedureCheckResources::OnEnter(Owner& owner) {
  ProcedureBase::OnEnter(owner);
  // Cleared before the check starts, so a result from an earlier visit can't trigger a change and
  // a callback that comes at once is not overwritten.
  m_CheckResourcesComplete = false;
  m_NeedUpdateResources = false;
  m_UpdateResourceCount = 0;
  // The counts the check reports are not used: the group's own figures decide.
  GameEntry::Resource->CheckResources([this](int, int, int, std::int64_t, std::int64_t) { OnCheckResourcesComplete(); });
}

void ProcedureCheckResources::OnUpdate(Owner& owner, float elapseSeconds, float realElapseSeconds) {
  ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  if (!m_CheckResourcesComplete) return;
  if (m_NeedUpdateResources) {
    // Stored on the owner before the change, so that the next procedure can read it on entry.
    owner.SetData("UpdateResourceCount", m_UpdateResourceCount);
    ChangeProcedure<ProcedureUpdateResources>(owner);
  } else {
    ChangeProcedure<ProcedurePreload>(owner);
  }
}

void ProcedureCheckResources::OnLeave(Owner& owner, bool isShutdown) {
  ProcedureBase::OnLeave(owner, isShutdown);
  failureNotice_.Close();
}

void ProcedureCheckResources::OnCheckResourcesComplete() {
  const auto* group = GameEntry::Resource->GetResourceGroup(UpdateGroupName);
  if (group == nullptr) {
    Log::Error("has no resource group '{0}',", UpdateGroupName);
    failureNotice_.ShowUpdateFailure();
    // The complete flag stays false, so OnUpdate keeps the game in this procedure with the notice
    // up.
    return;
  }
  m_CheckResourcesComplete = true;
  m_NeedUpdateResources = !group->Ready();
  // With 10 resources in the group and 7 ready, 3 are left to update.
  m_UpdateResourceCount = group->TotalCount() - group->ReadyCount();
  Log::Info("Check resources complete, '{0}' resources need to update,  unzip length is '{1}'.", m_UpdateResourceCount,
            group->TotalLength() - group->ReadyLength());
}

}  // namespace Corvel
