// OpenUIFormFailureEventArgs: fired when a form could not be opened (unknown group, missing or
// broken template, template without form logic).
#pragma once
#include <string>

#include "platform/core/UserData.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

// A pooled record: Create fills it and Clear empties it when ReferencePool::Release takes it back.
class OpenUIFormFailureEventArgs : public EventArgsBase<OpenUIFormFailureEventArgs> {
 public:
  // The pool keeps ownership, so the pointer goes back through ReferencePool::Release and is never
  // deleted. Every field declared here is assigned, so nothing depends on what an earlier use
  // left.
  static OpenUIFormFailureEventArgs* Create(int serialId, std::string uiFormAssetName, std::string uiGroupName,
                                            bool pauseCoveredUIForm, std::string errorMessage,
                                            Platform::UserData userData) {
    auto* e = ReferencePool::Acquire<OpenUIFormFailureEventArgs>();
    e->SerialId = serialId;
    e->UIFormAssetName = std::move(uiFormAssetName);
    e->UIGroupName = std::move(uiGroupName);
    e->PauseCoveredUIForm = pauseCoveredUIForm;
    e->ErrorMessage = std::move(errorMessage);
    e->UserData = std::move(userData);
    return e;
  }
  // Assigning a default record also drops the strings and UserData, so a record waiting in the
  // pool keeps no caller data.
  void Clear() override { *this = OpenUIFormFailureEventArgs(); }

  int SerialId = 0;
  std::string UIFormAssetName;
  std::string UIGroupName;
  bool PauseCoveredUIForm = false;
  std::string ErrorMessage;
  Platform::UserData UserData;
};

}  // namespace Corvel::Platform::Framework
