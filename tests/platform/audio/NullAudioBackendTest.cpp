/*
 * Checks the silent backend, which plays no sound but tracks channels as if it did. Time moves
 * only through Update, so the tests step a clip past its end without waiting. Sounds are addressed
 * by the channel number Play returns, while music has calls of its own and stays out of the sound
 * count.
 */
#include "platform/audio/NullAudioBackend.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tests/platform/audio/TestWav.h"

namespace Corvel::Platform {
namespace {

using TestSupport::MakeWav;

TEST(NullAudioBackendTest, ClipEndsAfterItsLengthAndLoopsDoNot) {
  NullAudioBackend backend;
  AudioClipPtr clip = backend.LoadClip("beep", MakeWav(0.1f));
  ASSERT_TRUE(clip);
  EXPECT_FLOAT_EQ(clip->lengthSeconds(), 0.1f);

  int once = backend.Play(clip, false, 0.5f);
  int looped = backend.Play(clip, true, 1.0f);
  ASSERT_NE(once, looped);
  EXPECT_TRUE(backend.IsPlaying(once));

  // Two steps of 0.06 s bracket the 0.1 s clip: at 0.06 it still plays, at 0.12 it has ended.
  backend.Update(0.06f);
  EXPECT_TRUE(backend.IsPlaying(once));
  backend.Update(0.06f);
  EXPECT_FALSE(backend.IsPlaying(once));
  EXPECT_TRUE(backend.IsPlaying(looped));

  // The record of plays keeps entries for clips that have finished, in the order they were
  // started.
  ASSERT_EQ(backend.plays().size(), 2u);
  EXPECT_EQ(backend.plays()[0].clipName, "beep");
  EXPECT_FLOAT_EQ(backend.plays()[0].volume, 0.5f);
  EXPECT_TRUE(backend.plays()[1].loop);
}

TEST(NullAudioBackendTest, PausedClipDoesNotAdvanceAndStopEndsAtOnce) {
  NullAudioBackend backend;
  AudioClipPtr clip = backend.LoadClip("beep", MakeWav(0.1f));
  int channel = backend.Play(clip, false, 1.0f);
  backend.Pause(channel);
  // This step is ten times the clip's length, so the channel survives only because pausing stops
  // its clock. A paused channel still counts as playing.
  backend.Update(1.0f);
  EXPECT_TRUE(backend.IsPlaying(channel));
  EXPECT_TRUE(backend.IsPaused(channel));
  backend.Resume(channel);
  backend.Stop(channel);
  EXPECT_FALSE(backend.IsPlaying(channel));
}

TEST(NullAudioBackendTest, FinishAtOnceEndsEveryNonLoopingClip) {
  NullAudioBackend backend;
  backend.SetFinishAtOnce(true);
  AudioClipPtr clip = backend.LoadClip("beep", MakeWav(5.0f));
  EXPECT_FALSE(backend.IsPlaying(backend.Play(clip, false, 1.0f)));
  EXPECT_TRUE(backend.IsPlaying(backend.Play(clip, true, 1.0f)));
}

TEST(NullAudioBackendTest, RefusesBytesThatAreNoSound) {
  LogCapture log;
  NullAudioBackend backend;
  EXPECT_FALSE(backend.LoadClip("Assets/GameMain/Sounds/bad.wav", {'j', 'u', 'n', 'k'}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Assets/GameMain/Sounds/bad.wav"));
  EXPECT_EQ(backend.Play(nullptr, false, 1), IAudioBackend::kNoChannel);
}

TEST(NullAudioBackendTest, MusicChannelIsSeparateFromSounds) {
  NullAudioBackend backend;
  AudioClipPtr clip = backend.LoadClip("bgm", MakeWav(0.1f));
  backend.PlayMusic(clip, true, 0.7f);
  EXPECT_TRUE(backend.IsMusicPlaying());
  EXPECT_EQ(backend.playingCount(), 0);
  backend.SetMusicVolume(0.2f);
  EXPECT_FLOAT_EQ(backend.musicVolume(), 0.2f);
  // The step is far beyond the 0.1 s clip, so the music goes on only because it loops.
  backend.Update(1.0f);
  EXPECT_TRUE(backend.IsMusicPlaying());
  backend.StopMusic();
  EXPECT_FALSE(backend.IsMusicPlaying());
}

}  // namespace
}  // namespace Corvel::Platform
