// ProcedureCheckResources: updatable mode: checks the stored resources against the version
// list; resource group "0" ready goes to the preload, otherwise to the resource update.
#pragma once
#include "platform/framework/ProcedureBase.h"
#include "shell/procedures/UpdateFailureNotice.h"

namespace Corvel {

class ProcedureCheckResources : public Platform::Framework::ProcedureBase {
 public:
  using Owner = Platform::Framework::ProcedureOwner;

  static constexpr const char* UpdateGroupName = "0";

  void OnEnter(Owner& owner) override;
  void OnUpdate(Owner& owner, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(Owner& owner, bool isShutdown) override;

  bool m_CheckResourcesComplete = false;
  bool m_NeedUpdateResources = false;
  int m_UpdateResourceCount = 0;
  const UpdateFailureNotice& failureNotice() const { return failureNotice_; }

 private:
  void OnCheckResourcesComplete();

  UpdateFailureNotice failureNotice_;
};

}  // namespace Corvel
