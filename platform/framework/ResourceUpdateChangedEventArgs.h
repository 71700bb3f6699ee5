// ResourceUpdateChangedEventArgs: bytes arrived for one updatable resource (current length of
// its compressed download out of the compressed length).
#pragma once
#include <cstdint>
#include <string>

#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

// Carries one progress report from the updater's download handler to its event sink. Create takes
// an instance from the ReferencePool and sets all five fields, so nothing from an earlier use
// shows through. Clear assigns a fresh object, which empties the strings and zeroes both lengths.
// Whoever receives the event gets copies of the strings, not references into the version list.
class ResourceUpdateChangedEventArgs : public EventArgsBase<ResourceUpdateChangedEventArgs> {
 public:
  std::string name;
  std::string downloadPath;
  std::string downloadUri;
  std::int64_t currentLength = 0;
  std::int64_t zipLength = 0;

  static ResourceUpdateChangedEventArgs* Create(std::string name, std::string downloadPath, std::string downloadUri,
                                                std::int64_t currentLength, std::int64_t zipLength) {
    auto* e = ReferencePool::Acquire<ResourceUpdateChangedEventArgs>();
    e->name = std::move(name);
    e->downloadPath = std::move(downloadPath);
    e->downloadUri = std::move(downloadUri);
    e->currentLength = currentLength;
    e->zipLength = zipLength;
    return e;
  }
  void Clear() override { *this = ResourceUpdateChangedEventArgs(); }
};

}  // namespace Corvel::Platform::Framework
