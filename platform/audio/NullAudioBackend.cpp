/*
 * Simulates playback by counting time instead of producing sound. Play and PlayMusic store a
 * Channel and add to the list of plays, Update adds frame time to what is not paused, and Ended
 * decides when an entry is dropped. Sounds live in a map keyed by handle, while music has a single
 * slot and its own flag. Time moves only through Update, so without it a clip keeps its entry
 * until it is stopped.
 */
#include "platform/audio/NullAudioBackend.h"

#include "platform/audio/ClipFormat.h"
#include "platform/core/Log.h"

namespace Corvel::Platform {

AudioClipPtr NullAudioBackend::LoadClip(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  // Refuse what a real device would refuse, so headless runs report the same broken assets.
  ClipFormat::Info info = ClipFormat::Inspect(bytes);
  if (info.kind == ClipFormat::Kind::Unknown) {
    Log::Error("Sound '{0}' is neither WAV nor OGG data.", name);
    return nullptr;
  }
  return std::make_shared<AudioClip>(name, info.lengthSeconds);
}

int NullAudioBackend::Play(const AudioClipPtr& clip, bool loop, float volume) {
  if (!clip) return kNoChannel;
  // Handles count upwards and are not handed out again, so a late call with an old one finds
  // nothing in the map.
  int channel = nextChannel_++;
  channels_[channel] = Channel{clip, loop, volume, 0, false};
  plays_.push_back({clip->name(), loop, volume, channel, false});
  return channel;
}

void NullAudioBackend::Stop(int channel) { channels_.erase(channel); }

void NullAudioBackend::Pause(int channel) {
  if (auto it = channels_.find(channel); it != channels_.end()) it->second.paused = true;
}

void NullAudioBackend::Resume(int channel) {
  if (auto it = channels_.find(channel); it != channels_.end()) it->second.paused = false;
}

void NullAudioBackend::SetVolume(int channel, float volume) {
  if (auto it = channels_.find(channel); it != channels_.end()) it->second.volume = volume;
}

bool NullAudioBackend::Ended(const Channel& c) const {
  if (c.loop) return false;
  return finishAtOnce_ || c.played >= c.clip->lengthSeconds();
}

bool NullAudioBackend::IsPlaying(int channel) const {
  auto it = channels_.find(channel);
  // Ended channels leave at the next Update; until then only "finish at once" ends them.
  return it != channels_.end() && !(finishAtOnce_ && !it->second.loop);
}

float NullAudioBackend::ChannelVolume(int channel) const {
  auto it = channels_.find(channel);
  return it == channels_.end() ? -1.0f : it->second.volume;
}

bool NullAudioBackend::IsPaused(int channel) const {
  auto it = channels_.find(channel);
  return it != channels_.end() && it->second.paused;
}

void NullAudioBackend::PlayMusic(const AudioClipPtr& clip, bool loop, float volume) {
  if (!clip) return;
  music_ = Channel{clip, loop, volume, 0, false};
  musicPlaying_ = true;
  plays_.push_back({clip->name(), loop, volume, kNoChannel, true});
}

void NullAudioBackend::StopMusic() {
  musicPlaying_ = false;
  // Clearing the slot releases the clip and also sets the reported music volume back to 0.
  music_ = Channel{};
}

void NullAudioBackend::SetMusicVolume(float volume) { music_.volume = volume; }

bool NullAudioBackend::IsMusicPlaying() const {
  return musicPlaying_ && !(finishAtOnce_ && !music_.loop);
}

void NullAudioBackend::Update(float realElapseSeconds) {
  for (auto it = channels_.begin(); it != channels_.end();) {
    Channel& c = it->second;
    if (!c.paused) c.played += realElapseSeconds;
    // A clip of length 0, such as Ogg, satisfies Ended from the start; the test on played time
    // keeps it until a step above 0 arrives. A 0.5 second clip with steps of 0.2 stays at 0.4 and
    // is erased near 0.6.
    if (c.played > 0 && Ended(c))
      it = channels_.erase(it);
    else
      ++it;
  }
  if (musicPlaying_) {
    music_.played += realElapseSeconds;
    if (music_.played > 0 && Ended(music_)) StopMusic();
  }
}

}  // namespace Corvel::Platform
