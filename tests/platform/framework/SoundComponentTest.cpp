/*
 * Runs sounds through the whole path, from a play request to asset loading, the choice of an agent
 * in a sound group and playback on a null audio backend. The fixture builds an engine with
 * resource, event and sound components, and its handlers collect the success and failure events.
 * Loading takes frames, so tests request a sound, step the engine, and then look at the events,
 * the agents and the backend's channels. One test drives a sound group directly, without an
 * engine, to cover the replacement rules.
 */
#include "platform/framework/SoundComponent.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/FrameworkHost.h"
#include "platform/framework/PlaySoundFailureEventArgs.h"
#include "platform/framework/PlaySoundSuccessEventArgs.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/ResourceComponent.h"
#include "tests/platform/audio/TestWav.h"

namespace Corvel::Platform::Framework {
namespace {

const std::string kShort = "Assets/GameMain/Sounds/short.wav";  // 0.1 s
const std::string kLong = "Assets/GameMain/Sounds/long.wav";    // 5 s
// This file exists but holds four bytes that are no audio, while kMissing is never written. The
// two give different failure codes: NotLoaded and AssetLoadFailure.
const std::string kJunk = "Assets/GameMain/Sounds/junk.wav";
const std::string kMissing = "Assets/GameMain/Sounds/missing.wav";

class SoundComponentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // One folder per process: ctest runs this suite's tests as parallel processes, and a shared
    // folder would be rewritten under a test that is reading it.
    packageRoot_ = std::string(CORVEL_BINARY_DIR) + "/test-packages/sound-component-" + std::to_string(::getpid());
    // An asset path starts with "Assets/", but the package folder has no such level:
    // "Assets/GameMain/Sounds/short.wav" is read from GameMain/Sounds/short.wav under the package
    // root.
    std::string dir = packageRoot_ + "/GameMain/Sounds";
    std::filesystem::create_directories(dir);
    TestSupport::WriteBytes(dir + "/short.wav", TestSupport::MakeWav(0.1f));
    TestSupport::WriteBytes(dir + "/long.wav", TestSupport::MakeWav(5.0f));
    TestSupport::WriteBytes(dir + "/junk.wav", {'n', 'o', 'p', 'e'});
  }

  static void TearDownTestSuite() {
    // The error_code overload keeps a failed delete from throwing out of the teardown.
    std::error_code error;
    std::filesystem::remove_all(packageRoot_, error);
  }

  void SetUp() override {
    // The capture is made before the engine and released after it, so lines logged while the
    // engine is built or torn down are caught too.
    log_ = std::make_unique<LogCapture>();
    engine_ = std::make_unique<Engine>();
    engine_->AddSystem(&FrameworkHost::Instance());
    GameObject* root = engine_->world().CreateGameObject("Framework");
    resources_ = root->AddComponent<ResourceComponent>();
    resources_->SetPackageRoot(packageRoot_);
    events_ = root->AddComponent<EventComponent>();
    sound_ = root->AddComponent<SoundComponent>();
    backend_ = std::make_shared<NullAudioBackend>();
    sound_->SetBackend(backend_);
    events_->Subscribe(PlaySoundSuccessEventArgs::EventId(), EventHandler(this, &SoundComponentTest::OnPlayed));
    events_->Subscribe(PlaySoundFailureEventArgs::EventId(), EventHandler(this, &SoundComponentTest::OnFailed));
  }

  void TearDown() override {
    // The engine goes while the fixture's handlers still exist. resources_, events_ and sound_
    // point into its world and must not be used after this.
    engine_.reset();
    log_.reset();
  }

  void OnPlayed(const void*, GameEventArgs& e) {
    // The cast has no check of its own. It holds because this handler is subscribed under the
    // success event's id alone.
    auto& args = static_cast<PlaySoundSuccessEventArgs&>(e);
    played_.push_back({args.SerialId, args.SoundAgent});
  }
  void OnFailed(const void*, GameEventArgs& e) {
    auto& args = static_cast<PlaySoundFailureEventArgs&>(e);
    failed_.push_back({args.SerialId, args.ErrorCode});
  }

  int Play(const std::string& asset, const std::string& group, int priority = 0, float volume = 1,
           bool mute = false) {
    // The record comes from the reference pool and is handed over to PlaySound. The caller must
    // not release it; the tests check through usingCount that it returns to the pool.
    PlaySoundParams* params = PlaySoundParams::Create();
    params->Priority = priority;
    params->VolumeInSoundGroup = volume;
    params->MuteInSoundGroup = mute;
    return sound_->PlaySound(asset, group, 20, params);
  }
  // Test timings count 0.02 s per frame, so 10 frames make 0.2 s.
  void Frames(int n = 1) { engine_->RunFrames(n); }

  struct Played {
    int serialId;
    // Not owned here. The group keeps its agents when a sound ends, so a test may still ask this
    // one whether it is playing.
    SoundAgent* agent;
  };
  struct Failed {
    int serialId;
    PlaySoundErrorCode code;
  };

  static inline std::string packageRoot_;
  std::unique_ptr<LogCapture> log_;
  std::unique_ptr<Engine> engine_;
  ResourceComponent* resources_ = nullptr;
  EventComponent* events_ = nullptr;
  SoundComponent* sound_ = nullptr;
  // Shared with the component, so a test can look at the channels the component plays on.
  std::shared_ptr<NullAudioBackend> backend_;
  std::vector<Played> played_;
  std::vector<Failed> failed_;
};

TEST_F(SoundComponentTest, PlaysAfterLoadingAndFreesTheAgentWhenTheClipEnds) {
  sound_->AddSoundGroup("SFX", false, false, 1, 2);
  // The pool's counts are shared by the whole process, so the test compares with this starting
  // value and not with zero.
  const int paramsInUse = ReferencePool::GetInfo<PlaySoundParams>().usingCount;
  int serial = Play(kShort, "SFX");
  EXPECT_EQ(serial, 1);
  EXPECT_TRUE(sound_->IsLoadingSound(serial));
  EXPECT_TRUE(backend_->plays().empty());

  // Two frames are enough for the load to finish and the success event to reach OnPlayed.
  Frames(2);
  EXPECT_FALSE(sound_->IsLoadingSound(serial));
  ASSERT_EQ(played_.size(), 1u);
  EXPECT_EQ(played_[0].serialId, serial);
  SoundAgent* agent = sound_->FindAgent(serial);
  ASSERT_EQ(agent, played_[0].agent);
  EXPECT_EQ(&agent->SoundGroup(), sound_->GetSoundGroup("SFX"));
  ASSERT_EQ(backend_->plays().size(), 1u);
  EXPECT_EQ(backend_->plays()[0].clipName, kShort);

  Frames(10);  // 0.2 s of a 0.1 s clip
  EXPECT_EQ(sound_->FindAgent(serial), nullptr);
  EXPECT_FALSE(agent->IsPlaying());
  // The pooled parameter record went back to the pool.
  EXPECT_EQ(ReferencePool::GetInfo<PlaySoundParams>().usingCount, paramsInUse);
}

TEST(SoundGroupTest, NewSoundTakesAFreeAgentElseReplacesTheLowestPriority) {
  struct Case {
    const char* name;
    std::vector<int> playing;  // priorities of the sounds on the agents, in start order
    int agents;
    bool avoidSamePriority;
    int newPriority;
    int replacedIndex;  // agent that takes the sound; -1 when refused
  };
  // With priorities {3, 1, 2} and a new 2, agent 1 holds the lowest priority, and 1 is below 2, so
  // it is replaced. With {3, 5} and a new 2, the lowest is 3, so the sound is refused. A tie with
  // the lowest replaces the oldest sound unless the group avoids that.
  const Case cases[] = {
      {"free agent first", {9}, 2, false, 0, 1},
      {"lowest priority replaced", {3, 1, 2}, 3, false, 2, 1},
      {"same priority replaces the oldest", {3, 3}, 2, false, 3, 0},
      {"same priority kept when avoided", {3, 3}, 2, true, 3, -1},
      {"lower priority refused", {3, 5}, 2, false, 2, -1},
      {"higher wins even when avoiding", {3, 5}, 2, true, 4, 0},
  };
  auto backend = std::make_shared<NullAudioBackend>();
  AudioClipPtr clip = backend->LoadClip("clip", TestSupport::MakeWav(1.0f));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundGroup group("G", c.avoidSamePriority, false, 1, c.agents);
    // A rising start number tells the group which of two equal sounds is older. For {3, 3} the
    // sounds start as 1 and 2, so the new one takes agent 0.
    long long order = 0;
    int serial = 0;
    for (int priority : c.playing) {
      PlaySoundParams params;
      params.Priority = priority;
      PlaySoundErrorCode code{};
      // Setup must not replace anything, so a case may not list more playing sounds than it has
      // agents.
      ASSERT_NE(group.PlaySound(++serial, clip, params, backend, nullptr, ++order, code), nullptr);
    }
    PlaySoundParams params;
    params.Priority = c.newPriority;
    // Starts as Unknown so that a refusal has to write the code itself to pass.
    PlaySoundErrorCode code = PlaySoundErrorCode::Unknown;
    // Serial 100 is clear of the setup's serials, which go no higher than 3, so FindAgent(100) can
    // only find the new sound.
    SoundAgent* agent = group.PlaySound(100, clip, params, backend, nullptr, ++order, code);
    if (c.replacedIndex < 0) {
      EXPECT_EQ(agent, nullptr);
      EXPECT_EQ(code, PlaySoundErrorCode::IgnoredDueToLowPriority);
    } else {
      EXPECT_EQ(agent, group.Agents()[c.replacedIndex].get());
      EXPECT_EQ(group.FindAgent(100), agent);
      EXPECT_EQ(agent->Priority(), c.newPriority);
    }
  }
}

TEST_F(SoundComponentTest, ReplacedSoundStopsOnTheBackendAndRefusedOneIsReported) {
  // A single agent forces the sounds to compete for it: 4 loses to the playing 5, and 6 then takes
  // its place.
  sound_->AddSoundGroup("Music", true, false, 1, 1);
  int first = Play(kLong, "Music", 5);
  Frames(2);
  int lower = Play(kLong, "Music", 4);
  Frames(2);
  ASSERT_EQ(failed_.size(), 1u);
  EXPECT_EQ(failed_[0].serialId, lower);
  EXPECT_EQ(failed_[0].code, PlaySoundErrorCode::IgnoredDueToLowPriority);
  // Losing on priority is reported by event but is not logged as an error, unlike the failures in
  // FailuresAreReportedWithTheirCode.
  EXPECT_FALSE(log_->Contains(LogLevel::Error, "IgnoredDueToLowPriority"));

  // The channel is read now because the first sound has no agent once it is replaced.
  int firstChannel = sound_->FindAgent(first)->Channel();
  int higher = Play(kLong, "Music", 6);
  Frames(2);
  EXPECT_EQ(sound_->FindAgent(first), nullptr);
  EXPECT_NE(sound_->FindAgent(higher), nullptr);
  EXPECT_FALSE(backend_->IsPlaying(firstChannel));
}

TEST_F(SoundComponentTest, VolumeIsGroupTimesAgentAndMuteSilences) {
  // Two agents let both sounds play at once, the muted one included, without replacing each other.
  sound_->AddSoundGroup("SFX", false, false, 0.5f, 2);
  int serial = Play(kLong, "SFX", 0, 0.8f);
  int muted = Play(kLong, "SFX", 0, 1.0f, true);
  Frames(2);
  int channel = sound_->FindAgent(serial)->Channel();
  // Group volume 0.5 times sound volume 0.8 gives 0.4.
  EXPECT_FLOAT_EQ(backend_->ChannelVolume(channel), 0.4f);
  EXPECT_FLOAT_EQ(backend_->ChannelVolume(sound_->FindAgent(muted)->Channel()), 0.0f);

  SoundGroup* group = sound_->GetSoundGroup("SFX");
  // A group change reaches sounds already playing: 1 times 0.8 gives 0.8.
  group->SetVolume(1);
  EXPECT_FLOAT_EQ(backend_->ChannelVolume(channel), 0.8f);
  group->SetMute(true);
  EXPECT_FLOAT_EQ(backend_->ChannelVolume(channel), 0.0f);
  // Muting does not overwrite the volume, so unmuting brings back 0.8.
  group->SetMute(false);
  EXPECT_FLOAT_EQ(backend_->ChannelVolume(channel), 0.8f);
  // Volumes above 1 are clamped, so 3 is stored as 1.
  group->SetVolume(3);
  EXPECT_FLOAT_EQ(group->Volume(), 1.0f);
}

TEST_F(SoundComponentTest, FailuresAreReportedWithTheirCode) {
  sound_->AddSoundGroup("SFX", false, false, 1, 1);
  sound_->AddSoundGroup("Silent", false, false, 1, 0);
  const int paramsInUse = ReferencePool::GetInfo<PlaySoundParams>().usingCount;
  struct Case {
    std::string asset;
    std::string group;
    PlaySoundErrorCode code;
  };
  // The first two cases fail because of the group, the last two because of the asset. All four
  // must still return a serial, send one failure event and log the code's name.
  const Case cases[] = {
      {kShort, "NoSuchGroup", PlaySoundErrorCode::SoundGroupNotExist},
      {kShort, "Silent", PlaySoundErrorCode::SoundGroupHasNoAgent},
      {kMissing, "SFX", PlaySoundErrorCode::AssetLoadFailure},
      {kJunk, "SFX", PlaySoundErrorCode::NotLoaded},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(PlaySoundErrorCodeName(c.code));
    failed_.clear();
    // Cleared for each case so that a matching log line cannot be left over from the one before.
    log_->ClearLines();
    int serial = Play(c.asset, c.group);
    Frames(2);
    ASSERT_EQ(failed_.size(), 1u);
    EXPECT_EQ(failed_[0].serialId, serial);
    EXPECT_EQ(failed_[0].code, c.code);
    EXPECT_TRUE(log_->Contains(LogLevel::Error, PlaySoundErrorCodeName(c.code)));
  }
  EXPECT_TRUE(played_.empty());
  EXPECT_TRUE(backend_->plays().empty());
  EXPECT_EQ(ReferencePool::GetInfo<PlaySoundParams>().usingCount, paramsInUse);
}

TEST_F(SoundComponentTest, StoppingALoadingSoundCancelsIt) {
  sound_->AddSoundGroup("SFX", false, false, 1, 1);
  int serial = Play(kLong, "SFX");
  // A sound that is still loading counts as stoppable, so this returns true. The unknown serial
  // 999 below returns false.
  EXPECT_TRUE(sound_->StopSound(serial));
  EXPECT_FALSE(sound_->IsLoadingSound(serial));
  Play(kLong, "SFX");
  sound_->StopAllLoadingSounds();
  // Enough frames for both loads to have finished if they had not been cancelled. A cancelled
  // sound sends neither a success nor a failure event.
  Frames(3);
  EXPECT_TRUE(backend_->plays().empty());
  EXPECT_TRUE(played_.empty());
  EXPECT_TRUE(failed_.empty());
  EXPECT_FALSE(sound_->StopSound(999));
}

TEST_F(SoundComponentTest, FadeOutLowersTheVolumeBeforeStopping) {
  sound_->AddSoundGroup("Music", false, false, 1, 1);
  int serial = Play(kLong, "Music");
  Frames(2);
  int channel = sound_->FindAgent(serial)->Channel();
  // The fade lasts 0.1 s, or 5 frames. After 2 frames the sound still holds its agent at a reduced
  // volume; after 7 frames, 0.14 s, it has stopped.
  sound_->StopSound(serial, 0.1f);
  Frames(2);  // 0.04 s into the fade
  EXPECT_NE(sound_->FindAgent(serial), nullptr);
  EXPECT_GT(backend_->ChannelVolume(channel), 0.0f);
  EXPECT_LT(backend_->ChannelVolume(channel), 1.0f);
  Frames(5);
  EXPECT_EQ(sound_->FindAgent(serial), nullptr);
  EXPECT_FALSE(backend_->IsPlaying(channel));
}

TEST_F(SoundComponentTest, PausedSoundKeepsItsAgentUntilResumed) {
  sound_->AddSoundGroup("SFX", false, false, 1, 1);
  int serial = Play(kShort, "SFX");
  Frames(2);
  sound_->PauseSound(serial);
  // 20 frames are 0.4 s, four times the clip's length, so a clip that kept running would have
  // ended and freed its agent.
  Frames(20);
  ASSERT_NE(sound_->FindAgent(serial), nullptr);
  EXPECT_TRUE(sound_->FindAgent(serial)->IsPaused());
  sound_->ResumeSound(serial);
  // 0.2 s is more than the whole clip, so whatever was left at the pause has played out.
  Frames(10);
  EXPECT_EQ(sound_->FindAgent(serial), nullptr);
}

TEST_F(SoundComponentTest, GroupsAreUniqueByName) {
  EXPECT_TRUE(sound_->AddSoundGroup("Music", true, true, 0.3f, 2));
  // A second group of the same name is refused and changes nothing: the checks below still find
  // volume 0.3 and 2 agents.
  EXPECT_FALSE(sound_->AddSoundGroup("Music", false, false, 1, 1));
  EXPECT_FALSE(sound_->AddSoundGroup("", false, false, 1, 1));
  SoundGroup* group = sound_->GetSoundGroup("Music");
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(group->AvoidBeingReplacedBySamePriority());
  EXPECT_TRUE(group->Mute());
  EXPECT_FLOAT_EQ(group->Volume(), 0.3f);
  EXPECT_EQ(group->SoundAgentCount(), 2);
  EXPECT_EQ(sound_->SoundGroupCount(), 1);
  EXPECT_FALSE(sound_->HasSoundGroup("SFX"));
}

}  // namespace
}  // namespace Corvel::Platform::Framework
