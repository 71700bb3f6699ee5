// PlaySoundParams: how one sound is played (start time, priority, volume and mute within its
// group, loop, fade-in, pitch, pan, 3D settings). A record made by Create comes from the
// reference pool and is released by the sound component once the play has succeeded or failed;
// one constructed on the stack is copied and left to its owner.
#pragma once
#include "platform/framework/IReference.h"

namespace Corvel::Platform::Framework {

class PlaySoundParams : public IReference {
 public:
  static constexpr int kDefaultPriority = 0;

  static PlaySoundParams* Create();

  float Time = 0;
  bool MuteInSoundGroup = false;
  bool Loop = false;
  int Priority = kDefaultPriority;
  float VolumeInSoundGroup = 1;
  float FadeInSeconds = 0;
  float Pitch = 1;
  float PanStereo = 0;
  float SpatialBlend = 0;
  float MaxDistance = 100;
  float DopplerLevel = 1;

  // True for records handed out by Create: the sound component gives them back to the pool.
  bool Referenced() const { return referenced_; }
  void Clear() override;

 private:
  bool referenced_ = false;
};

}  // namespace Corvel::Platform::Framework
