// SoundGroup: a named set of sound agents sharing a volume and a mute flag ("Music", "SFX").
// A new sound takes a free agent, else replaces the playing sound of lowest priority (one of
// equal priority only when the group allows it), else it is refused.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/PlaySoundFailureEventArgs.h"
#include "platform/framework/SoundAgent.h"

namespace Corvel::Platform::Framework {

class SoundGroup {
 public:
  SoundGroup(std::string name, bool avoidBeingReplacedBySamePriority, bool mute, float volume, int agentCount);

  const std::string& Name() const { return name_; }
  bool AvoidBeingReplacedBySamePriority() const { return avoidBeingReplacedBySamePriority_; }
  void SetAvoidBeingReplacedBySamePriority(bool value) { avoidBeingReplacedBySamePriority_ = value; }
  bool Mute() const { return mute_; }
  void SetMute(bool mute);
  float Volume() const { return volume_; }
  // Clamped to 0..1; playing sounds follow at once.
  void SetVolume(float volume);

  int SoundAgentCount() const { return static_cast<int>(agents_.size()); }
  const std::vector<std::unique_ptr<SoundAgent>>& Agents() const { return agents_; }
  SoundAgent* FindAgent(int serialId) const;

  // The agent now playing the clip, or null with the reason in `errorCode`.
  SoundAgent* PlaySound(int serialId, AudioClipPtr clip, const PlaySoundParams& params,
                        std::shared_ptr<IAudioBackend> backend, Component* bindingEntity, long long startOrder,
                        PlaySoundErrorCode& errorCode);
  void StopAllLoadedSounds(float fadeOutSeconds = 0);
  void Update(float realElapseSeconds);

 private:
  // Free agent first; otherwise the lowest-priority replaceable one, the oldest on a tie.
  SoundAgent* PickAgent(int priority) const;

  std::string name_;
  bool avoidBeingReplacedBySamePriority_;
  bool mute_;
  float volume_;
  std::vector<std::unique_ptr<SoundAgent>> agents_;
};

}  // namespace Corvel::Platform::Framework
