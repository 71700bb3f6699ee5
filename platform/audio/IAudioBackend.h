// IAudioBackend: what the sound component needs from an audio device. Sounds play on channels
// identified by handles the backend hands out (never reused for the run); one extra music
// channel plays a single looping track. Volumes are 0..1. All calls come from the main thread.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Corvel::Platform {

class IAudioBackend {
 public:
  static constexpr int kNoChannel = -1;

  virtual ~IAudioBackend() = default;
  virtual std::string Name() const = 0;

  // Decodes WAV or OGG bytes; null (and logged) when they are not a playable sound.
  virtual AudioClipPtr LoadClip(const std::string& name, const std::vector<std::uint8_t>& bytes) = 0;

  // Starts the clip; kNoChannel when it cannot be played.
  virtual int Play(const AudioClipPtr& clip, bool loop, float volume) = 0;
  virtual void Stop(int channel) = 0;
  virtual void Pause(int channel) = 0;
  virtual void Resume(int channel) = 0;
  virtual void SetVolume(int channel, float volume) = 0;
  // False once the clip has ended or was stopped; a paused channel still counts as playing.
  virtual bool IsPlaying(int channel) const = 0;

  virtual void PlayMusic(const AudioClipPtr& clip, bool loop, float volume) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual bool IsMusicPlaying() const = 0;

  // Once a frame with the real frame time (backends that simulate playback advance here).
  virtual void Update(float realElapseSeconds) {}
};

}  // namespace Corvel::Platform
