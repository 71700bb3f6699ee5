// ProcedureUpdateVersion: updatable mode: downloads the version list that the version info
// describes (its lengths and hash codes come through the state machine), then the resource check.
#pragma once
#include <string>

#include "platform/framework/ProcedureBase.h"
#include "platform/framework/ResourceUpdater.h"
#include "shell/procedures/UpdateFailureNotice.h"

namespace Corvel {

class ProcedureUpdateVersion : public Platform::Framework::ProcedureBase {
 public:
  using Owner = Platform::Framework::ProcedureOwner;

  void OnInit(Owner& owner) override;
  void OnEnter(Owner& owner) override;
  void OnUpdate(Owner& owner, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(Owner& owner, bool isShutdown) override;

  bool m_UpdateVersionComplete = false;
  Platform::Framework::UpdateVersionListCallbacks m_UpdateVersionListCallbacks;
  const UpdateFailureNotice& failureNotice() const { return failureNotice_; }

 private:
  void OnUpdateVersionListSuccess(const std::string& downloadPath, const std::string& downloadUri);
  void OnUpdateVersionListFailure(const std::string& downloadUri, const std::string& errorMessage);

  UpdateFailureNotice failureNotice_;
};

}  // namespace Corvel
