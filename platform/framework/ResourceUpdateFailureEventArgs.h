// ResourceUpdateFailureEventArgs: one download of an updatable resource failed (network error,
// wrong length or hash code). retryCount is the retries already made; the component retries
// while it is below totalRetryCount and gives the resource up after that.
#pragma once
#include <string>

#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

class ResourceUpdateFailureEventArgs : public EventArgsBase<ResourceUpdateFailureEventArgs> {
 public:
  std::string name;
  std::string downloadUri;
  int retryCount = 0;
  int totalRetryCount = 0;
  std::string errorMessage;

  static ResourceUpdateFailureEventArgs* Create(std::string name, std::string downloadUri, int retryCount,
                                                int totalRetryCount, std::string errorMessage) {
    auto* e = ReferencePool::Acquire<ResourceUpdateFailureEventArgs>();
    e->name = std::move(name);
    e->downloadUri = std::move(downloadUri);
    e->retryCount = retryCount;
    e->totalRetryCount = totalRetryCount;
    e->errorMessage = std::move(errorMessage);
    return e;
  }
  void Clear() override { *this = ResourceUpdateFailureEventArgs(); }
};

}  // namespace Corvel::Platform::Framework
