// WebRequestSuccessEventArgs: a web request was answered with a 2xx status: the answer's bytes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/UserData.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

// Pooled notice that carries a finished web request's answer: Create takes an instance from
// ReferencePool and sets every field, and Clear drops the contents again.
class WebRequestSuccessEventArgs : public EventArgsBase<WebRequestSuccessEventArgs> {
 public:
  static WebRequestSuccessEventArgs* Create(int serialId, std::string webRequestUri, std::vector<std::uint8_t> bytes,
                                            UserData userData) {
    auto* e = ReferencePool::Acquire<WebRequestSuccessEventArgs>();
    e->serialId = serialId;
    e->webRequestUri = std::move(webRequestUri);
    // Moved, not copied: a caller that hands over its vector with std::move pays for no second
    // copy of the answer.
    e->bytes = std::move(bytes);
    e->userData = std::move(userData);
    return e;
  }
  // Replacing the whole object also lets go of the answer's bytes.
  void Clear() override { *this = WebRequestSuccessEventArgs(); }

  int serialId = 0;
  std::string webRequestUri;
  std::vector<std::uint8_t> bytes;
  UserData userData;
};

}  // namespace Corvel::Platform::Framework
