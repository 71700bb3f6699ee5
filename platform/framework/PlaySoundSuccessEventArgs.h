// PlaySoundSuccessEventArgs: fired when a requested sound started on an agent of its group.
#pragma once
#include <string>

#include "platform/core/UserData.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

class SoundAgent;

class PlaySoundSuccessEventArgs : public EventArgsBase<PlaySoundSuccessEventArgs> {
 public:
  static PlaySoundSuccessEventArgs* Create(int serialId, std::string soundAssetName, SoundAgent* soundAgent,
                                           float duration, Platform::UserData userData) {
    auto* e = ReferencePool::Acquire<PlaySoundSuccessEventArgs>();
    e->SerialId = serialId;
    e->SoundAssetName = std::move(soundAssetName);
    e->SoundAgent = soundAgent;
    e->Duration = duration;
    e->UserData = std::move(userData);
    return e;
  }
  void Clear() override { *this = PlaySoundSuccessEventArgs(); }

  int SerialId = 0;
  std::string SoundAssetName;
  Framework::SoundAgent* SoundAgent = nullptr;
  float Duration = 0;  // seconds the clip took to load
  Platform::UserData UserData;
};

}  // namespace Corvel::Platform::Framework
