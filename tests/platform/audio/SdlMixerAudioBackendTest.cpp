/*
 * Runs the SDL_mixer backend against SDL's dummy driver, so no sound hardware is needed, and
 * checks the fallback when no device opens. SDL reads the driver name from the environment, so
 * each test sets it through AudioDriverScope before calling CreateOrNull. Despite its name, that
 * call returns a silent backend on failure, not a null pointer.
 */
#include "platform/audio/SdlMixerAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "tests/platform/audio/TestWav.h"

namespace Corvel::Platform {
namespace {

using TestSupport::MakeWav;

// Sets SDL_AUDIODRIVER for one test and puts the old value back.
class AudioDriverScope {
 public:
  explicit AudioDriverScope(const char* driver) {
    // The old value is copied into a string because setenv may invalidate the pointer getenv
    // returned.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~AudioDriverScope() {
    if (old_) setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
  }

 private:
  // Empty means the variable was not set, so the destructor unsets it; a variable set to an empty
  // text is restored as such.
  std::optional<std::string> old_;
};

TEST(SdlMixerAudioBackendTest, PlaysAndStopsOnTheDummyDevice) {
  AudioDriverScope driver("dummy");
  std::shared_ptr<IAudioBackend> backend = SdlMixerAudioBackend::CreateOrNull();
  // Without this check a fallback to the silent backend could go unnoticed, and the rest would
  // test the wrong class.
  ASSERT_EQ(backend->Name(), "sdl_mixer");

  AudioClipPtr clip = backend->LoadClip("tone", MakeWav(2.0f, 22050));
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->lengthSeconds(), 2.0f, 0.05f);

  int a = backend->Play(clip, false, 0.5f);
  int b = backend->Play(clip, true, 1.0f);
  ASSERT_NE(a, IAudioBackend::kNoChannel);
  ASSERT_NE(b, IAudioBackend::kNoChannel);
  EXPECT_NE(a, b);
  EXPECT_TRUE(backend->IsPlaying(a));
  backend->Stop(a);
  EXPECT_FALSE(backend->IsPlaying(a));
  EXPECT_TRUE(backend->IsPlaying(b));

  backend->PlayMusic(clip, true, 0.3f);
  EXPECT_TRUE(backend->IsMusicPlaying());
  backend->StopMusic();
  EXPECT_FALSE(backend->IsMusicPlaying());
}

TEST(SdlMixerAudioBackendTest, CorruptBytesGiveNoClip) {
  AudioDriverScope driver("dummy");
  LogCapture log;
  std::shared_ptr<IAudioBackend> backend = SdlMixerAudioBackend::CreateOrNull();
  ASSERT_EQ(backend->Name(), "sdl_mixer");
  EXPECT_FALSE(backend->LoadClip("broken", {'R', 'I', 'F', 'F', 1, 2, 3}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "broken"));
}

TEST(SdlMixerAudioBackendTest, FallsBackToSilenceWhenNoDeviceOpens) {
  AudioDriverScope driver("no-such-audio-driver");
  LogCapture log;
  std::shared_ptr<IAudioBackend> backend = SdlMixerAudioBackend::CreateOrNull();
  EXPECT_EQ(backend->Name(), "null");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Audio is off"));
}

}  // namespace
}  // namespace Corvel::Platform
