// OpenUIFormSuccessEventArgs: fired when a form has opened in its group.
#pragma once
#include "platform/core/UserData.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

class UIForm;

class OpenUIFormSuccessEventArgs : public EventArgsBase<OpenUIFormSuccessEventArgs> {
 public:
  static OpenUIFormSuccessEventArgs* Create(Framework::UIForm* uiForm, float duration, Platform::UserData userData) {
    auto* e = ReferencePool::Acquire<OpenUIFormSuccessEventArgs>();
    e->UIForm = uiForm;
    e->Duration = duration;
    e->UserData = std::move(userData);
    return e;
  }
  void Clear() override { *this = OpenUIFormSuccessEventArgs(); }

  Framework::UIForm* UIForm = nullptr;
  float Duration = 0;  // seconds the template took to load; 0 for a reused instance
  Platform::UserData UserData;
};

}  // namespace Corvel::Platform::Framework
