// WebRequestStartEventArgs: a web request was queued (serial id, address, the caller's user data).
#pragma once
#include <string>

#include "platform/core/UserData.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

// Pooled notice that a web request was queued: Create takes an instance from ReferencePool and
// overwrites every field, so nothing from an earlier use shows through, and Clear puts the
// defaults back.
class WebRequestStartEventArgs : public EventArgsBase<WebRequestStartEventArgs> {
 public:
  static WebRequestStartEventArgs* Create(int serialId, std::string webRequestUri, UserData userData) {
    auto* e = ReferencePool::Acquire<WebRequestStartEventArgs>();
    e->serialId = serialId;
    e->webRequestUri = std::move(webRequestUri);
    e->userData = std::move(userData);
    return e;
  }
  // Assigning a fresh object resets every field together, so a field added later is covered too.
  void Clear() override { *this = WebRequestStartEventArgs(); }

  int serialId = 0;
  std::string webRequestUri;
  UserData userData;
};

}  // namespace Corvel::Platform::Framework
