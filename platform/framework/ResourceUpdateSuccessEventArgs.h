// ResourceUpdateSuccessEventArgs: one updatable resource was downloaded, checked and put in
// place in the store (length of the file, compressed length of the download).
#pragma once
#include <cstdint>
#include <string>

#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

class ResourceUpdateSuccessEventArgs : public EventArgsBase<ResourceUpdateSuccessEventArgs> {
 public:
  std::string name;
  std::string downloadPath;
  std::string downloadUri;
  std::int64_t length = 0;
  std::int64_t zipLength = 0;

  static ResourceUpdateSuccessEventArgs* Create(std::string name, std::string downloadPath, std::string downloadUri,
                                                std::int64_t length, std::int64_t zipLength) {
    auto* e = ReferencePool::Acquire<ResourceUpdateSuccessEventArgs>();
    e->name = std::move(name);
    e->downloadPath = std::move(downloadPath);
    e->downloadUri = std::move(downloadUri);
    e->length = length;
    e->zipLength = zipLength;
    return e;
  }
  void Clear() override { *this = ResourceUpdateSuccessEventArgs(); }
};

}  // namespace Corvel::Platform::Framework
