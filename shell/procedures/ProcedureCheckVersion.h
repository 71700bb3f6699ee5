// ProcedureCheckVersion: updatable mode: asks the version server for this platform's version
// info, hands its update prefix to the resource component, and goes on to the version-list
// update when the stored list is outdated, else to the resource check.
#pragma once
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/engine/RuntimePlatform.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ProcedureBase.h"
#include "shell/procedures/UpdateFailureNotice.h"
#include "shell/procedures/VersionInfo.h"

namespace Corvel {

class ProcedureCheckVersion : public Platform::Framework::ProcedureBase {
 public:
  using Owner = Platform::Framework::ProcedureOwner;
  using GameEventArgs = Platform::Framework::GameEventArgs;

  // Raised for a platform that has no version info.
  class NotSupportedException : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  void OnEnter(Owner& owner) override;
  void OnUpdate(Owner& owner, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(Owner& owner, bool isShutdown) override;

  // The name that fills "{0}" of the version address: "MacOS", "Windows", "IOS", "Android",
  // and "Linux" for the desktop build; NotSupportedException for any other platform.
  static std::string GetPlatformPath(Platform::RuntimePlatform platform);

  bool m_CheckVersionComplete = false;
  bool m_NeedUpdateVersion = false;
  std::optional<VersionInfo> m_VersionInfo;
  const UpdateFailureNotice& failureNotice() const { return failureNotice_; }

 private:
  void OnWebRequestSuccess(const void* sender, GameEventArgs& e);
  void OnWebRequestFailure(const void* sender, GameEventArgs& e);
  void SubscribeWebRequestEvents(bool subscribe);

  UpdateFailureNotice failureNotice_;
};

}  // namespace Corvel
