#include "shell/procedures/ProcedureUpdateVersion.h"

#include "platform/core/Log.h"
#include "platform/framework/FsmBase.h"
#include "platform/framework/ProcedureRegistry.h"
#include "platform/framework/ResourceComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/procedures/ProcedureCheckResources.h"

namespace Corvel {

CORVEL_REGISTER_PROCEDURE(ProcedureUpdateVersion, "Corvel.ProcedureUpdateVersion")

using Platform::Log;

void ProcedureUpdateVersion::OnInit(Owner& owner) {
  ProcedureBase::OnInit(owner);
  m_UpdateVersionListCallbacks.success = [this](const std::string& path, const std::string& uri) {
    OnUpdateVersionListSuccess(path, uri);
  };
  m_UpdateVersionListCallbacks.failure = [this](const std::string& uri, const std::string& message) {
    OnUpdateVersionListFailure(uri, message);
  };
}

void ProcedureUpdateVersion::OnEnter(Owner& owner) {
  ProcedureBase::OnEnter(owner);
  m_UpdateVersionComplete = false;
  const char* const keys[] = {"VersionListLength", "VersionListHashCode", "VersionListZipLength",
                              "VersionListZipHashCode"};
  int values[4] = {};
  for (int i = 0; i < 4; ++i) values[i] = owner.GetData(keys[i]);
  GameEntry::Resource->UpdateVersionList(values[0], values[1], values[2], values[3], m_UpdateVersionListCallbacks);
  for (const char* key : keys) owner.RemoveData(key);
}

void ProcedureUpdateVersion::OnUpdate(Owner& owner, float elapseSeconds, float realElapseSeconds) {
  ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  if (!m_UpdateVersionComplete) return;
  ChangeProcedure<ProcedureCheckResources>(owner);
}

void ProcedureUpdateVersion::OnLeave(Owner& owner, bool isShutdown) {
  ProcedureBase::OnLeave(owner, isShutdown);
  failureNotice_.Close();
}

void ProcedureUpdateVersion::OnUpdateVersionListSuccess(const std::string&, const std::string& downloadUri) {
  m_UpdateVersionComplete = true;
  Log::Info("Update version list from '{0}' success.", downloadUri);
}

void ProcedureUpdateVersion::OnUpdateVersionListFailure(const std::string& downloadUri, const std::string& errorMessage) {
  Log::Warning("Update version list from '{0}' failure, error message is '{1}'.", downloadUri, errorMessage);
  failureNotice_.ShowUpdateFailure();
}

}  // namespace Corvel
