// DownloadEventArgs<Self>: shared shape of the download start, update and success events: the
// serial id, the path, the address, the bytes the file holds so far and the caller's user data.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/UserData.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

template <typename Self>
class DownloadEventArgs : public EventArgsBase<Self> {
 public:
  static Self* Create(int serialId, std::string downloadPath, std::string downloadUri, std::int64_t currentLength,
                      UserData userData) {
    Self* e = ReferencePool::Acquire<Self>();
    e->serialId = serialId;
    e->downloadPath = std::move(downloadPath);
    e->downloadUri = std::move(downloadUri);
    e->currentLength = currentLength;
    e->userData = std::move(userData);
    return e;
  }
  void Clear() override {
    serialId = 0;
    downloadPath.clear();
    downloadUri.clear();
    currentLength = 0;
    userData.reset();
  }

  int serialId = 0;
  std::string downloadPath;
  std::string downloadUri;
  std::int64_t currentLength = 0;
  UserData userData;
};

}  // namespace Corvel::Platform::Framework
