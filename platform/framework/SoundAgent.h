// SoundAgent: one voice of a sound group. It plays one clip at a time on the audio backend,
// keeps the play settings of that sound, applies fades and the group's volume and mute, and
// frees itself when the clip ends. An agent with serial id 0 is free.
#pragma once
#include <memory>

#include "platform/audio/IAudioBackend.h"
#include "platform/framework/PlaySoundParams.h"

namespace Corvel::Platform {
class Component;
}

namespace Corvel::Platform::Framework {

class SoundGroup;

class SoundAgent {
 public:
  explicit SoundAgent(Framework::SoundGroup& group) : group_(&group) {}

  Framework::SoundGroup& SoundGroup() const { return *group_; }
  int SerialId() const { return serialId_; }
  // Holding a sound (paused ones too); a free agent is not playing.
  bool IsPlaying() const { return serialId_ != 0; }
  bool IsPaused() const { return paused_; }
  float Length() const { return clip_ ? clip_->lengthSeconds() : 0.0f; }
  const AudioClipPtr& Clip() const { return clip_; }
  int Channel() const { return channel_; }
  // Order in which this agent last started a sound (later starts are larger).
  long long StartOrder() const { return startOrder_; }
  Component* BindingEntity() const { return bindingEntity_; }

  int Priority() const { return priority_; }
  bool MuteInSoundGroup() const { return muteInSoundGroup_; }
  void SetMuteInSoundGroup(bool mute);
  float VolumeInSoundGroup() const { return volumeInSoundGroup_; }
  void SetVolumeInSoundGroup(float volume);
  bool Loop() const { return loop_; }
  float Time() const { return time_; }
  float Pitch() const { return pitch_; }
  float PanStereo() const { return panStereo_; }
  float SpatialBlend() const { return spatialBlend_; }
  float MaxDistance() const { return maxDistance_; }
  float DopplerLevel() const { return dopplerLevel_; }

  // Muted (by the group or itself) gives 0, otherwise group volume x own volume x fade.
  float EffectiveVolume() const;

  void Play(int serialId, AudioClipPtr clip, const PlaySoundParams& params, std::shared_ptr<IAudioBackend> backend,
            Component* bindingEntity, long long startOrder);
  // With a fade the sound keeps its agent until the volume reaches 0.
  void Stop(float fadeOutSeconds = 0);
  void Pause(float fadeOutSeconds = 0);
  void Resume(float fadeInSeconds = 0);
  // Pushes the effective volume to the backend (after a group volume or mute change).
  void RefreshVolume();
  void Update(float realElapseSeconds);

 private:
  enum class FadeEnd { None, Stop, Pause };
  void StartFade(float target, float seconds, FadeEnd end);
  void FinishFade();
  void Reset();

  Framework::SoundGroup* group_;
  std::shared_ptr<IAudioBackend> backend_;
  AudioClipPtr clip_;
  int serialId_ = 0;
  int channel_ = IAudioBackend::kNoChannel;
  long long startOrder_ = 0;
  Component* bindingEntity_ = nullptr;
  bool paused_ = false;

  int priority_ = 0;
  bool muteInSoundGroup_ = false;
  float volumeInSoundGroup_ = 1;
  bool loop_ = false;
  float time_ = 0;
  float pitch_ = 1;
  float panStereo_ = 0;
  float spatialBlend_ = 0;
  float maxDistance_ = 100;
  float dopplerLevel_ = 1;

  float fade_ = 1;  // 0..1 factor on top of the volumes
  float fadeTarget_ = 1;
  float fadeSpeed_ = 0;  // per second; 0 when no fade runs
  FadeEnd fadeEnd_ = FadeEnd::None;
};

}  // namespace Corvel::Platform::Framework
