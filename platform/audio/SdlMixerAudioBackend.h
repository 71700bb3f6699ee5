// SdlMixerAudioBackend: plays clips through SDL2_mixer. Each sound takes a mixer channel; one
// reserved channel carries the music. Handles given out are our own counters, so a handle of a
// sound that ended never reaches the sound that reused its mixer channel.
#pragma once
#include <map>
#include <memory>

#include "platform/audio/IAudioBackend.h"

namespace Corvel::Platform {

class SdlMixerAudioBackend : public IAudioBackend {
 public:
  // Opens the audio device; when it cannot be opened, logs a warning and gives a NullAudioBackend.
  static std::shared_ptr<IAudioBackend> CreateOrNull(int mixChannels = 32);
  ~SdlMixerAudioBackend() override;

  std::string Name() const override { return "sdl_mixer"; }
  AudioClipPtr LoadClip(const std::string& name, const std::vector<std::uint8_t>& bytes) override;

  int Play(const AudioClipPtr& clip, bool loop, float volume) override;
  void Stop(int channel) override;
  void Pause(int channel) override;
  void Resume(int channel) override;
  void SetVolume(int channel, float volume) override;
  bool IsPlaying(int channel) const override;

  void PlayMusic(const AudioClipPtr& clip, bool loop, float volume) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  bool IsMusicPlaying() const override;

  void Update(float realElapseSeconds) override;

 private:
  SdlMixerAudioBackend() = default;
  struct Playing {
    int mixChannel;
    AudioClipPtr clip;  // keeps the chunk alive while the mixer reads it
  };
  // Mixer channel of a handle, or -1 once the sound ended or the channel went to another sound.
  int MixChannelOf(int handle) const;

  std::map<int, Playing> playing_;
  AudioClipPtr music_;
  int nextHandle_ = 1;
  int frequency_ = 0;
  int channels_ = 0;
  int bytesPerSample_ = 2;
};

}  // namespace Corvel::Platform
