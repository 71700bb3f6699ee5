/*
 * Shares a set of agents among the sounds of one group and decides which agent a new sound takes.
 * PlaySound asks PickAgent for one and starts the clip on it, or returns null with a reason.
 * Volume and mute are kept here; the setters make each agent refresh, so playing sounds follow.
 */
#include "platform/framework/SoundGroup.h"

#include <algorithm>

namespace Corvel::Platform::Framework {

SoundGroup::SoundGroup(std::string name, bool avoidBeingReplacedBySamePriority, bool mute, float volume,
                       int agentCount)
    : name_(std::move(name)),
      avoidBeingReplacedBySamePriority_(avoidBeingReplacedBySamePriority),
      mute_(mute),
      volume_(std::clamp(volume, 0.0f, 1.0f)) {
  // Each agent gets a reference to this group, so the group must not move while they live. A count
  // of 0 or less makes no agents.
  for (int i = 0; i < agentCount; ++i) agents_.push_back(std::make_unique<SoundAgent>(*this));
}

void SoundGroup::SetMute(bool mute) {
  mute_ = mute;
  for (auto& agent : agents_) agent->RefreshVolume();
}

void SoundGroup::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  for (auto& agent : agents_) agent->RefreshVolume();
}

SoundAgent* SoundGroup::FindAgent(int serialId) const {
  // Serial ids start at 1, so 0 names no sound and must not match an agent that reports 0.
  if (serialId == 0) return nullptr;
  for (auto& agent : agents_)
    if (agent->SerialId() == serialId) return agent.get();
  return nullptr;
}

SoundAgent* SoundGroup::PickAgent(int priority) const {
  SoundAgent* candidate = nullptr;
  for (auto& owned : agents_) {
    SoundAgent* agent = owned.get();
    if (!agent->IsPlaying()) return agent;
    // Say agents play at priorities 0, 0 and 5 with start orders 7, 3 and 1. A request of priority
    // 0 takes the second, the older of the two equals; if the group protects equal priority, it
    // gets null.
    bool replaceable = agent->Priority() < priority ||
                       (agent->Priority() == priority && !avoidBeingReplacedBySamePriority_);
    if (!replaceable) continue;
    if (!candidate || agent->Priority() < candidate->Priority() ||
        (agent->Priority() == candidate->Priority() && agent->StartOrder() < candidate->StartOrder()))
      candidate = agent;
  }
  return candidate;
}

SoundAgent* SoundGroup::PlaySound(int serialId, AudioClipPtr clip, const PlaySoundParams& params,
                                  std::shared_ptr<IAudioBackend> backend, Component* bindingEntity,
                                  long long startOrder, PlaySoundErrorCode& errorCode) {
  if (agents_.empty()) {
    errorCode = PlaySoundErrorCode::SoundGroupHasNoAgent;
    return nullptr;
  }
  SoundAgent* agent = PickAgent(params.Priority);
  if (!agent) {
    errorCode = PlaySoundErrorCode::IgnoredDueToLowPriority;
    return nullptr;
  }
  // Success leaves errorCode untouched, so callers must judge by the returned pointer.
  agent->Play(serialId, std::move(clip), params, std::move(backend), bindingEntity, startOrder);
  return agent;
}

void SoundGroup::StopAllLoadedSounds(float fadeOutSeconds) {
  for (auto& agent : agents_) agent->Stop(fadeOutSeconds);
}

void SoundGroup::Update(float realElapseSeconds) {
  for (auto& agent : agents_) agent->Update(realElapseSeconds);
}

}  // namespace Corvel::Platform::Framework
