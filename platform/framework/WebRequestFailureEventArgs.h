// WebRequestFailureEventArgs: a web request failed (no connection, a timeout, or a status of 400
// or more); the error message never holds the address's query.
#pragma once
#include <string>

#include "platform/core/UserData.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

class WebRequestFailureEventArgs : public EventArgsBase<WebRequestFailureEventArgs> {
 public:
  static WebRequestFailureEventArgs* Create(int serialId, std::string webRequestUri, std::string errorMessage,
                                            UserData userData) {
    auto* e = ReferencePool::Acquire<WebRequestFailureEventArgs>();
    e->serialId = serialId;
    e->webRequestUri = std::move(webRequestUri);
    e->errorMessage = std::move(errorMessage);
    e->userData = std::move(userData);
    return e;
  }
  void Clear() override { *this = WebRequestFailureEventArgs(); }

  int serialId = 0;
  std::string webRequestUri;
  std::string errorMessage;
  UserData userData;
};

}  // namespace Corvel::Platform::Framework
