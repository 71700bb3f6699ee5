// ResourceUpdateStartEventArgs: the download of one updatable resource begins (again, after a
// failure with retries left): name, final path, address, bytes so far, compressed length.
#pragma once
#include <cstdint>
#include <string>

#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

class ResourceUpdateStartEventArgs : public EventArgsBase<ResourceUpdateStartEventArgs> {
 public:
  std::string name;
  std::string downloadPath;
  std::string downloadUri;
  std::int64_t currentLength = 0;
  std::int64_t zipLength = 0;
  int retryCount = 0;

  static ResourceUpdateStartEventArgs* Create(std::string name, std::string downloadPath, std::string downloadUri,
                                              std::int64_t currentLength, std::int64_t zipLength, int retryCount) {
    auto* e = ReferencePool::Acquire<ResourceUpdateStartEventArgs>();
    e->name = std::move(name);
    e->downloadPath = std::move(downloadPath);
    e->downloadUri = std::move(downloadUri);
    e->currentLength = currentLength;
    e->zipLength = zipLength;
    e->retryCount = retryCount;
    return e;
  }
  void Clear() override { *this = ResourceUpdateStartEventArgs(); }
};

}  // namespace Corvel::Platform::Framework
