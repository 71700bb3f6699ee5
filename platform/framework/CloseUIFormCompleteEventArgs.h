// CloseUIFormCompleteEventArgs: fired when a form has closed and left its group.
#pragma once
#include <string>

#include "platform/core/UserData.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

// Carries the details of a closed form to event listeners in an object drawn from the reference
// pool, filled by Create and reset by Clear.
class UIGroup;

class CloseUIFormCompleteEventArgs : public EventArgsBase<CloseUIFormCompleteEventArgs> {
 public:
  static CloseUIFormCompleteEventArgs* Create(int serialId, std::string uiFormAssetName, Framework::UIGroup* uiGroup,
                                              Platform::UserData userData) {
    auto* e = ReferencePool::Acquire<CloseUIFormCompleteEventArgs>();
    e->SerialId = serialId;
    e->UIFormAssetName = std::move(uiFormAssetName);
    e->UIGroup = uiGroup;
    e->UserData = std::move(userData);
    return e;
  }
  // Assigning a fresh instance resets every field, including the user data and the group pointer.
  void Clear() override { *this = CloseUIFormCompleteEventArgs(); }

  int SerialId = 0;
  std::string UIFormAssetName;
  // Not owned. The qualifier is needed because the member hides the class of the same name.
  Framework::UIGroup* UIGroup = nullptr;
  Platform::UserData UserData;
};

}  // namespace Corvel::Platform::Framework
