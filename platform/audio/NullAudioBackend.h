// NullAudioBackend: plays nothing, for headless runs and tests. It keeps a record of every play
// and simulates time: a clip ends after its length (or at once when asked), loops never end.
#pragma once
#include <map>
#include <vector>

#include "platform/audio/IAudioBackend.h"

namespace Corvel::Platform {

class NullAudioBackend : public IAudioBackend {
 public:
  struct PlayRecord {
    std::string clipName;
    bool loop = false;
    float volume = 0;
    int channel = kNoChannel;
    bool music = false;
  };

  std::string Name() const override { return "null"; }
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

  // Test view.
  const std::vector<PlayRecord>& plays() const { return plays_; }
  void ClearPlays() { plays_.clear(); }
  // When set, every non-looping clip counts as ended as soon as it starts.
  void SetFinishAtOnce(bool value) { finishAtOnce_ = value; }
  // Current volume of a playing channel; -1 when the channel is not playing.
  float ChannelVolume(int channel) const;
  bool IsPaused(int channel) const;
  int playingCount() const { return static_cast<int>(channels_.size()); }
  float musicVolume() const { return music_.volume; }

 private:
  struct Channel {
    AudioClipPtr clip;
    bool loop = false;
    float volume = 0;
    float played = 0;
    bool paused = false;
  };
  bool Ended(const Channel& c) const;

  std::map<int, Channel> channels_;
  Channel music_;
  bool musicPlaying_ = false;
  int nextChannel_ = 1;
  bool finishAtOnce_ = false;
  std::vector<PlayRecord> plays_;
};

}  // namespace Corvel::Platform
