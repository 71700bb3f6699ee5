/*
 * Drives one backend channel from Play until Reset, which runs on an immediate stop, at the end of
 * a stop fade, or when Update finds that the channel has ended. Stop, Pause and Resume either act
 * at once or start a fade, which Update advances and FinishFade completes. A new fade replaces the
 * running one together with its pending stop or pause.
 */
#include "platform/framework/SoundAgent.h"

#include <algorithm>
#include <cmath>

#include "platform/framework/SoundGroup.h"

namespace Corvel::Platform::Framework {

void SoundAgent::SetMuteInSoundGroup(bool mute) {
  muteInSoundGroup_ = mute;
  RefreshVolume();
}

void SoundAgent::SetVolumeInSoundGroup(float volume) {
  volumeInSoundGroup_ = std::clamp(volume, 0.0f, 1.0f);
  RefreshVolume();
}

// Group 0.5, own volume 0.8 and a half-finished fade of 0.5 give 0.2.
float SoundAgent::EffectiveVolume() const {
  if (group_->Mute() || muteInSoundGroup_) return 0;
  return group_->Volume() * volumeInSoundGroup_ * fade_;
}

void SoundAgent::Play(int serialId, AudioClipPtr clip, const PlaySoundParams& params,
                      std::shared_ptr<IAudioBackend> backend, Component* bindingEntity, long long startOrder) {
  // The old sound must stop while its own backend and channel are still held, before the fields
  // below are overwritten.
  if (serialId_ != 0) Stop();
  serialId_ = serialId;
  clip_ = std::move(clip);
  backend_ = std::move(backend);
  bindingEntity_ = bindingEntity;
  startOrder_ = startOrder;
  paused_ = false;

  priority_ = params.Priority;
  muteInSoundGroup_ = params.MuteInSoundGroup;
  volumeInSoundGroup_ = std::clamp(params.VolumeInSoundGroup, 0.0f, 1.0f);
  loop_ = params.Loop;
  time_ = params.Time;
  pitch_ = params.Pitch;
  panStereo_ = params.PanStereo;
  spatialBlend_ = params.SpatialBlend;
  maxDistance_ = params.MaxDistance;
  dopplerLevel_ = params.DopplerLevel;

  fade_ = 1;
  fadeSpeed_ = 0;
  fadeEnd_ = FadeEnd::None;
  // The fade factor drops to 0 before the channel opens, so the first volume handed to the backend
  // is already silent.
  if (params.FadeInSeconds > 0) {
    fade_ = 0;
    StartFade(1, params.FadeInSeconds, FadeEnd::None);
  }
  channel_ = backend_ ? backend_->Play(clip_, loop_, EffectiveVolume()) : IAudioBackend::kNoChannel;
}

void SoundAgent::Stop(float fadeOutSeconds) {
  if (serialId_ == 0) return;
  // Update does not advance fades while paused, so a paused sound stops at once; its fade would
  // never finish.
  if (fadeOutSeconds > 0 && !paused_) {
    StartFade(0, fadeOutSeconds, FadeEnd::Stop);
    return;
  }
  if (backend_ && channel_ != IAudioBackend::kNoChannel) backend_->Stop(channel_);
  Reset();
}

void SoundAgent::Pause(float fadeOutSeconds) {
  if (serialId_ == 0 || paused_) return;
  if (fadeOutSeconds > 0) {
    StartFade(0, fadeOutSeconds, FadeEnd::Pause);
    return;
  }
  fadeSpeed_ = 0;
  fadeEnd_ = FadeEnd::None;
  paused_ = true;
  if (backend_) backend_->Pause(channel_);
}

void SoundAgent::Resume(float fadeInSeconds) {
  if (serialId_ == 0) return;
  bool wasPaused = paused_;
  if (paused_) {
    paused_ = false;
    if (backend_) backend_->Resume(channel_);
  }
  if (fadeInSeconds > 0) {
    // Only a sound that was really paused restarts from silence. One still fading towards a pause
    // turns round at its current level, and the new fade cancels that pause.
    if (wasPaused) fade_ = 0;
    RefreshVolume();
    StartFade(1, fadeInSeconds, FadeEnd::None);
  } else {
    fade_ = 1;
    fadeSpeed_ = 0;
    fadeEnd_ = FadeEnd::None;
    RefreshVolume();
  }
}

void SoundAgent::RefreshVolume() {
  if (serialId_ != 0 && backend_) backend_->SetVolume(channel_, EffectiveVolume());
}

void SoundAgent::StartFade(float target, float seconds, FadeEnd end) {
  fadeTarget_ = target;
  // Going from 1 to 0 in 2 seconds gives 0.5 per second. The small minimum keeps the speed above 0
  // when the factor is already at its target, so Update still reaches FinishFade.
  fadeSpeed_ = std::max(std::abs(target - fade_), 0.0001f) / seconds;
  fadeEnd_ = end;
}

void SoundAgent::FinishFade() {
  // The end action is copied and cleared first; Stop without a fade then closes the channel and
  // resets the agent.
  FadeEnd end = fadeEnd_;
  fadeSpeed_ = 0;
  fadeEnd_ = FadeEnd::None;
  if (end == FadeEnd::Stop) {
    Stop();
  } else if (end == FadeEnd::Pause) {
    paused_ = true;
    if (backend_) backend_->Pause(channel_);
  }
}

void SoundAgent::Update(float realElapseSeconds) {
  if (serialId_ == 0) return;
  if (fadeSpeed_ > 0 && !paused_) {
    float step = fadeSpeed_ * realElapseSeconds;
    fade_ = fade_ < fadeTarget_ ? std::min(fadeTarget_, fade_ + step) : std::max(fadeTarget_, fade_ - step);
    RefreshVolume();
    if (fade_ == fadeTarget_) FinishFade();
    // A finished stop fade has freed the agent, so there is no channel left to ask about.
    if (serialId_ == 0) return;
  }
  // Paused agents are skipped and keep their sound whatever the backend reports. Without a backend
  // the agent frees itself here.
  if (!paused_ && (!backend_ || !backend_->IsPlaying(channel_))) Reset();
}

void SoundAgent::Reset() {
  serialId_ = 0;
  clip_.reset();
  channel_ = IAudioBackend::kNoChannel;
  bindingEntity_ = nullptr;
  paused_ = false;
  fade_ = 1;
  fadeSpeed_ = 0;
  fadeEnd_ = FadeEnd::None;
  priority_ = 0;
}

}  // namespace Corvel::Platform::Framework
