// SoundExtension over the shipped sound tables: play parameters, unknown ids, the music serial,
// and group volume and mute stored in the settings.
#include "shell/assets/SoundExtension.h"

#include <gtest/gtest.h>

#include "data/modules/DataSound.h"
#include "platform/core/Log.h"
#include "platform/framework/SoundAgent.h"
#include "platform/framework/SoundGroup.h"
#include "tests/shell/assets/ShippedDataRig.h"

namespace Corvel {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;

// Runs SoundExtension against a sound component whose rows and groups come from the shipped
// tables. SetUp loads the data modules, then adds the sound groups, and the tests play by enum or
// by number and look at the agent that results. The serial of the current music is a static of
// SoundExtension, shared by the whole process, so it is cleared before and after each test. A
// sound gets its agent only after the rig has run some frames; until then it counts as loading.
class SoundExtensionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SoundExtension::s_MusicSerialId.reset();
    shipped.Load({"Corvel.Data.DataAssetsPath", "Corvel.Data.DataSound"});
    // This comes after Load because the groups are taken from the DataSound module.
    shipped.AddSoundGroups<Data::DataSound>();
  }
  // Without this the serial of a sound from a destroyed rig would stay behind for whichever test
  // runs next in the process.
  void TearDown() override { SoundExtension::s_MusicSerialId.reset(); }

  Platform::Framework::SoundComponent& sound() { return *shipped.sound; }
  // Null stands for two cases, a play that gave no serial and a serial for which FindAgent has no
  // agent.
  Platform::Framework::SoundAgent* Agent(std::optional<int> serial) {
    return serial ? sound().FindAgent(*serial) : nullptr;
  }

  Testing::ShippedDataRig shipped;
};

TEST_F(SoundExtensionTest, PlaysASoundInItsGroupWithThePlayParametersOfItsRow) {
  auto warning = SoundExtension::PlaySound(sound(), EnumSound::Warning);
  auto ray = SoundExtension::PlaySound(sound(), 2033);
  auto hit = SoundExtension::PlaySound(sound(), EnumSound::attack_7);
  ASSERT_TRUE(warning && ray && hit);
  shipped.rig.RunFrames(2);  // loaded and playing; none of the three has ended yet

  struct Expected {
    std::optional<int> serial;
    const char* group;
    int priority;
    float volume;
  };
  // The last two share the SFX group but differ in priority (10 and 0) and volume (1.0 and 0.6),
  // which shows that these values belong to the row and not to the group.
  for (const auto& e : {Expected{warning, "SFX/UI", 20, 0.8f}, Expected{ray, "SFX", 10, 1.0f}, Expected{hit, "SFX", 0, 0.6f}}) {
    auto* agent = Agent(e.serial);
    ASSERT_NE(agent, nullptr) << *e.serial;
    EXPECT_EQ(agent->SoundGroup().Name(), e.group);
    EXPECT_EQ(agent->Priority(), e.priority);
    EXPECT_FLOAT_EQ(agent->VolumeInSoundGroup(), e.volume);
    EXPECT_FALSE(agent->Loop());
  }
}

TEST_F(SoundExtensionTest, AnIdWithoutASoundRowWarnsAndPlaysNothing) {
  LogCapture log;
  EXPECT_EQ(SoundExtension::PlaySound(sound(), 9999), std::nullopt);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "9999"));
  EXPECT_EQ(SoundExtension::PlaySound(sound(), EnumSound::None), std::nullopt);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);  // None is silent
  // Neither call may leave a load request behind, which would start a sound in a later frame.
  EXPECT_TRUE(sound().GetAllLoadingSoundSerialIds().empty());
}

TEST_F(SoundExtensionTest, MusicReplacesThePreviousMusicAndKeepsItsSerial) {
  auto first = SoundExtension::PlayMusic(sound(), EnumSound::BGM);
  ASSERT_TRUE(first);
  EXPECT_EQ(SoundExtension::s_MusicSerialId, first);
  // The first music has to finish loading, since its loop flag and group can only be read from an
  // agent.
  shipped.rig.RunFrames(3);
  ASSERT_NE(Agent(first), nullptr);
  EXPECT_TRUE(Agent(first)->Loop());
  EXPECT_EQ(Agent(first)->SoundGroup().Name(), "Music");

  auto second = SoundExtension::PlayMusic(sound(), 2001);
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_EQ(SoundExtension::s_MusicSerialId, second);
  EXPECT_EQ(Agent(first), nullptr);  // stopped at once

  // None leaves the music alone; stopping clears the serial.
  EXPECT_EQ(SoundExtension::PlayMusic(sound(), EnumSound::None), std::nullopt);
  EXPECT_EQ(SoundExtension::s_MusicSerialId, second);
  SoundExtension::StopMusic(sound());
  EXPECT_EQ(SoundExtension::s_MusicSerialId, std::nullopt);
  // No frame has run since the second music was requested, so StopMusic has to withdraw a sound
  // that is still loading, not one that plays.
  EXPECT_FALSE(sound().IsLoadingSound(*second));
  SoundExtension::StopMusic(sound());  // nothing playing: nothing happens

  // Music without a row still stops what played before.
  auto third = SoundExtension::PlayMusic(sound(), EnumSound::BGM);
  LogCapture log;
  // The old music is stopped before the lookup of the new one can fail, so the serial ends up
  // empty although nothing new was started.
  EXPECT_EQ(SoundExtension::PlayMusic(sound(), 9999), std::nullopt);
  EXPECT_EQ(SoundExtension::s_MusicSerialId, std::nullopt);
  EXPECT_FALSE(sound().IsLoadingSound(*third));
}

TEST_F(SoundExtensionTest, VolumeAndMuteAreStoredUnderTheGroupNameAndSaved) {
  SoundExtension::SetVolume(sound(), "Music", 0.25f);
  SoundExtension::Mute(sound(), "SFX/UI", true);

  EXPECT_FLOAT_EQ(SoundExtension::GetVolume(sound(), "Music"), 0.25f);
  EXPECT_TRUE(SoundExtension::IsMuted(sound(), "SFX/UI"));
  // SFX is the front part of the name SFX/UI, yet muting the longer name must not reach the
  // shorter one.
  EXPECT_FALSE(SoundExtension::IsMuted(sound(), "SFX"));
  // The key is built from the group name, as in Setting. + Music + Volume. The fallbacks, 1 here
  // and false below, differ from the stored values, so a missing key would fail.
  EXPECT_FLOAT_EQ(shipped.setting->GetFloat("Setting.MusicVolume", 1), 0.25f);
  EXPECT_TRUE(shipped.setting->GetBool("Setting.SFX/UIMuted", false));

  // Saved: a fresh read of the file holds both.
  shipped.setting->RemoveAllSettings();
  ASSERT_TRUE(shipped.setting->Load());
  EXPECT_FLOAT_EQ(shipped.setting->GetFloat("Setting.MusicVolume", 1), 0.25f);
  EXPECT_TRUE(shipped.setting->GetBool("Setting.SFX/UIMuted", false));
}

TEST_F(SoundExtensionTest, ABadGroupNameWarnsAndChangesNothing) {
  LogCapture log;
  const int settingsBefore = shipped.setting->Count();
  SoundExtension::SetVolume(sound(), "", 0.5f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sound group is invalid."));
  SoundExtension::SetVolume(sound(), "Voices", 0.5f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sound group 'Voices' is invalid."));
  SoundExtension::Mute(sound(), "Voices", true);
  // Reads of an unknown group answer as if it were silent: volume 0 and muted.
  EXPECT_FLOAT_EQ(SoundExtension::GetVolume(sound(), "Voices"), 0.0f);
  EXPECT_TRUE(SoundExtension::IsMuted(sound(), ""));
  // One warning for each call above: two SetVolume, one Mute, one GetVolume and one IsMuted.
  EXPECT_EQ(log.Count(LogLevel::Warning), 5);
  EXPECT_EQ(shipped.setting->Count(), settingsBefore);
}

}  // namespace
}  // namespace Corvel
