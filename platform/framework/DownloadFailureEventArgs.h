// DownloadFailureEventArgs: a download failed; the file at the path is left as it was.
#pragma once
#include <string>

#include "platform/core/UserData.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

// Has its own fields instead of deriving from DownloadEventArgs, as it carries an error message
// where the others carry a length.
class DownloadFailureEventArgs : public EventArgsBase<DownloadFailureEventArgs> {
 public:
  static DownloadFailureEventArgs* Create(int serialId, std::string downloadPath, std::string downloadUri,
                                          std::string errorMessage, UserData userData) {
    // The object comes from a pool, so each field is assigned here.
    auto* e = ReferencePool::Acquire<DownloadFailureEventArgs>();
    e->serialId = serialId;
    e->downloadPath = std::move(downloadPath);
    e->downloadUri = std::move(downloadUri);
    e->errorMessage = std::move(errorMessage);
    e->userData = std::move(userData);
    return e;
  }
  // Assigning a default object resets every field and lets go of the user data; a field added
  // later is covered too.
  void Clear() override { *this = DownloadFailureEventArgs(); }

  int serialId = 0;
  std::string downloadPath;
  std::string downloadUri;
  std::string errorMessage;
  UserData userData;
};

}  // namespace Corvel::Platform::Framework
