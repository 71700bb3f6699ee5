// PlaySoundFailureEventArgs: fired when a requested sound could not be played, with the reason.
#pragma once
#include <string>

#include "platform/core/UserData.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

// PlaySoundErrorCodeName lists these values one by one, so a new value needs a case there or it
// reads as "Unknown".
enum class PlaySoundErrorCode {
  Unknown = 0,
  SoundGroupNotExist,
  SoundGroupHasNoAgent,
  NotLoaded,                // the asset arrived but is not a playable clip
  IgnoredDueToLowPriority,  // every agent plays something that may not be replaced
  AssetLoadFailure,
};

const char* PlaySoundErrorCodeName(PlaySoundErrorCode code);

class PlaySoundFailureEventArgs : public EventArgsBase<PlaySoundFailureEventArgs> {
 public:
  // The text arguments are taken by value and moved in, so a caller passing temporaries pays for
  // no copy. The record belongs to the pool and returns through ReferencePool::Release.
  static PlaySoundFailureEventArgs* Create(int serialId, std::string soundAssetName, std::string soundGroupName,
                                           PlaySoundErrorCode errorCode, std::string errorMessage,
                                           Platform::UserData userData) {
    auto* e = ReferencePool::Acquire<PlaySoundFailureEventArgs>();
    e->SerialId = serialId;
    e->SoundAssetName = std::move(soundAssetName);
    e->SoundGroupName = std::move(soundGroupName);
    e->ErrorCode = errorCode;
    e->ErrorMessage = std::move(errorMessage);
    e->UserData = std::move(userData);
    return e;
  }
  // Puts ErrorCode back to Unknown and releases the strings and UserData before the record is
  // reused.
  void Clear() override { *this = PlaySoundFailureEventArgs(); }

  int SerialId = 0;
  std::string SoundAssetName;
  std::string SoundGroupName;
  PlaySoundErrorCode ErrorCode = PlaySoundErrorCode::Unknown;
  std::string ErrorMessage;
  Platform::UserData UserData;
};

// Defined inline because the header may be included by several source files. The result is a
// string literal, so it stays valid and must not be freed.
inline const char* PlaySoundErrorCodeName(PlaySoundErrorCode code) {
  switch (code) {
    case PlaySoundErrorCode::SoundGroupNotExist: return "SoundGroupNotExist";
    case PlaySoundErrorCode::SoundGroupHasNoAgent: return "SoundGroupHasNoAgent";
    case PlaySoundErrorCode::NotLoaded: return "NotLoaded";
    case PlaySoundErrorCode::IgnoredDueToLowPriority: return "IgnoredDueToLowPriority";
    case PlaySoundErrorCode::AssetLoadFailure: return "AssetLoadFailure";
    // Leaves the switch so that Unknown and a number cast from outside the enum share the final
    // return.
    case PlaySoundErrorCode::Unknown: break;
  }
  return "Unknown";
}

}  // namespace Corvel::Platform::Framework
