/*
 * Plays sounds and music through SDL_mixer, both as decoded chunks on mixer channels. Callers hold
 * handles numbered here; playing_ maps each to a mixer channel and its clip, and MixChannelOf
 * turns a handle back into a channel before a control call reaches the mixer. The references in
 * playing_ and music_ keep a chunk alive while it sounds. Update has to run regularly to let go of
 * what has ended.
 */
#include "platform/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Log.h"

namespace Corvel::Platform {

namespace {

constexpr int kMusicChannel = 0;  // reserved, so Mix_PlayChannel(-1) never takes it

// Maps 0..1 onto the mixer's 0..128 scale with rounding: 0.5 gives 64, and 1.7 is clamped and
// gives 128.
int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

Mix_Chunk* ChunkOf(const AudioClipPtr& clip) { return clip ? static_cast<Mix_Chunk*>(clip->native()) : nullptr; }

}  // namespace

// Despite the name, a failed start yields a NullAudioBackend rather than a null pointer.
std::shared_ptr<IAudioBackend> SdlMixerAudioBackend::CreateOrNull(int mixChannels) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("Audio is off: SDL audio could not start ({0}).", SDL_GetError());
    return std::make_shared<NullAudioBackend>();
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning("Audio is off: the audio device could not be opened ({0}).", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_shared<NullAudioBackend>();
  }
  Mix_Init(MIX_INIT_OGG);  // WAV needs no decoder; OGG is optional and reported on load
  // One channel is added for music, so 16 asks for 17; the minimum of 2 leaves one for sounds even
  // when 0 is passed.
  Mix_AllocateChannels(std::max(2, mixChannels + 1));
  Mix_ReserveChannels(1);

  std::shared_ptr<SdlMixerAudioBackend> backend(new SdlMixerAudioBackend());
  Uint16 format = 0;
  // The device's format may differ from the one requested, and LoadClip needs the real one to turn
  // bytes into seconds.
  Mix_QuerySpec(&backend->frequency_, &format, &backend->channels_);
  backend->bytesPerSample_ = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8));
  return backend;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
  // Playback halts before the clips are let go, and they are let go while the mixer is still open.
  Mix_HaltChannel(-1);
  playing_.clear();
  music_.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipPtr SdlMixerAudioBackend::LoadClip(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty()) {
    Log::Error("Sound '{0}' is empty.", name);
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) {
    Log::Error("Sound '{0}' could not be decoded ({1}).", name, Mix_GetError());
    return nullptr;
  }
  // The chunk is already converted to the device format, so its size gives the time: at 44100 Hz,
  // 2 channels and 2 bytes a sample, 88200 bytes last 0.5 seconds.
  double bytesPerSecond = static_cast<double>(frequency_) * channels_ * bytesPerSample_;
  float length = bytesPerSecond > 0 ? static_cast<float>(chunk->alen / bytesPerSecond) : 0.0f;
  return std::make_shared<AudioClip>(name, length, std::shared_ptr<void>(chunk, [](void* c) {
                                       Mix_FreeChunk(static_cast<Mix_Chunk*>(c));
                                     }));
}

int SdlMixerAudioBackend::MixChannelOf(int handle) const {
  auto it = playing_.find(handle);
  if (it == playing_.end()) return -1;
  int ch = it->second.mixChannel;
  // A chunk that differs from the handle's clip marks the handle as stale. The same clip started
  // again would pass this test, which is why Play removes older handles on the channel it gets.
  if (Mix_GetChunk(ch) != ChunkOf(it->second.clip)) return -1;
  return ch;
}

int SdlMixerAudioBackend::Play(const AudioClipPtr& clip, bool loop, float volume) {
  Mix_Chunk* chunk = ChunkOf(clip);
  if (!chunk) return kNoChannel;
  int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (ch < 0) {
    Log::Warning("Sound '{0}' was not played: {1}", clip->name(), Mix_GetError());
    return kNoChannel;
  }
  Mix_Volume(ch, MixVolume(volume));
  // A handle left over on this mixer channel belongs to a sound that has ended.
  std::erase_if(playing_, [ch](const auto& entry) { return entry.second.mixChannel == ch; });
  int handle = nextHandle_++;
  playing_[handle] = Playing{ch, clip};
  return handle;
}

void SdlMixerAudioBackend::Stop(int channel) {
  int ch = MixChannelOf(channel);
  if (ch >= 0) Mix_HaltChannel(ch);
  playing_.erase(channel);
}

void SdlMixerAudioBackend::Pause(int channel) {
  if (int ch = MixChannelOf(channel); ch >= 0) Mix_Pause(ch);
}

void SdlMixerAudioBackend::Resume(int channel) {
  if (int ch = MixChannelOf(channel); ch >= 0) Mix_Resume(ch);
}

void SdlMixerAudioBackend::SetVolume(int channel, float volume) {
  if (int ch = MixChannelOf(channel); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

bool SdlMixerAudioBackend::IsPlaying(int channel) const {
  int ch = MixChannelOf(channel);
  return ch >= 0 && Mix_Playing(ch) != 0;
}

void SdlMixerAudioBackend::PlayMusic(const AudioClipPtr& clip, bool loop, float volume) {
  Mix_Chunk* chunk = ChunkOf(clip);
  if (!chunk) return;
  // Starting on the music channel replaces the current track, whose clip stays held in music_
  // until the assignment below.
  if (Mix_PlayChannel(kMusicChannel, chunk, loop ? -1 : 0) < 0) {
    Log::Warning("Music '{0}' was not played: {1}", clip->name(), Mix_GetError());
    return;
  }
  Mix_Volume(kMusicChannel, MixVolume(volume));
  music_ = clip;
}

void SdlMixerAudioBackend::StopMusic() {
  Mix_HaltChannel(kMusicChannel);
  music_.reset();
}

void SdlMixerAudioBackend::SetMusicVolume(float volume) { Mix_Volume(kMusicChannel, MixVolume(volume)); }

bool SdlMixerAudioBackend::IsMusicPlaying() const {
  return music_ && Mix_GetChunk(kMusicChannel) == ChunkOf(music_) && Mix_Playing(kMusicChannel) != 0;
}

// Mix_Playing also counts paused channels, so a paused sound keeps its handle.
void SdlMixerAudioBackend::Update(float) {
  // Drop handles of sounds that ended, so their chunks can be freed.
  std::erase_if(playing_, [](const auto& entry) { return Mix_Playing(entry.second.mixChannel) == 0; });
  if (music_ && Mix_Playing(kMusicChannel) == 0) music_.reset();
}

}  // namespace Corvel::Platform
