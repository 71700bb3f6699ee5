// The two scene components of the sound helpers: weighted sound choice and interval replay.
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "shell/assets/IntervalParticleSystemPlayer.h"
#include "shell/assets/RandomSound.h"
#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel {
namespace {

// With weights 1 and 3 the first sound owns values from 0 up to but not including 1, and the
// second those from 1 up to but not including 4. The total itself, 4, lies in neither range and
// falls back to the first item.
TEST(RandomSoundTest, PicksByRunningWeightWithTheTopEndGoingToTheFirst) {
  RandomSound random;
  random.weightedItems = {{EnumSound::attack_1, 1}, {EnumSound::attack_2, 3}};
  EXPECT_EQ(random.TotalWeight(), 4);
  struct Case {
    float r;
    EnumSound expected;
  };
  for (auto [r, expected] : {Case{0.0f, EnumSound::attack_1}, Case{0.99f, EnumSound::attack_1}, Case{1.0f, EnumSound::attack_2},
                             Case{3.99f, EnumSound::attack_2}, Case{4.0f, EnumSound::attack_1}})
    EXPECT_EQ(random.SoundAt(r), expected) << r;

  // The fixed seed makes the 400 draws repeatable. A share of 3 in 4 gives about 300 hits, well
  // inside the limits of 250 and 350.
  Platform::Random::Instance().Seed(11);
  int second = 0;
  for (int i = 0; i < 400; ++i) second += random.GetRandomSound() == EnumSound::attack_2;
  EXPECT_GT(second, 250);  // about three in four
  EXPECT_LT(second, 350);
  // Without items there is no weight to draw from, and the answer is None.
  EXPECT_EQ(RandomSound().GetRandomSound(), EnumSound::None);
}

TEST(RandomSoundTest, ReadsItemsByIdOrNameFromATemplate) {
  Platform::LogCapture log;
  RandomSound random;
  random.Deserialize(Platform::Json::parse(
      R"({"weightedItems": [{"sound": 2023, "weight": 2}, {"sound": "GetCoin"}, {"sound": "nope"}]})"));
  ASSERT_EQ(random.weightedItems.size(), 3u);
  EXPECT_EQ(random.weightedItems[0].sound, EnumSound::button);
  EXPECT_EQ(random.weightedItems[0].weight, 2);
  EXPECT_EQ(random.weightedItems[1].sound, EnumSound::GetCoin);
  EXPECT_EQ(random.weightedItems[1].weight, 1);
  EXPECT_EQ(random.weightedItems[2].sound, EnumSound::None);
  EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "RandomSound: '\"nope\"' is not a sound id."));
}

TEST(IntervalParticleSystemPlayerTest, ReplaysOncePerIntervalOfTheClock) {
  Platform::ManualClock clock;
  // Installed before the player exists, so its first interval is already measured on this clock.
  Platform::Clock::SetCurrent(&clock);
  Platform::Framework::Testing::FrameworkTestRig rig;
  auto* player = rig.engine().world().CreateGameObject("effect")->AddComponent<IntervalParticleSystemPlayer>();
  player->interval = 2;
  int plays = 0;
  player->particleSystemToPlay = [&] { ++plays; };

  // Frames alone do not count: the manual clock stands still, so no time passes for the player.
  rig.RunFrames(3);
  EXPECT_EQ(plays, 0);
  clock.AdvanceSeconds(1.9);
  rig.RunFrames(1);
  EXPECT_EQ(plays, 0);
  // 1.9 and 0.1 seconds make up the interval of 2. The first of the three frames plays, and the
  // other two do not, because the wait starts again.
  clock.AdvanceSeconds(0.1);
  rig.RunFrames(3);
  EXPECT_EQ(plays, 1);
  clock.AdvanceSeconds(2);
  rig.RunFrames(1);
  EXPECT_EQ(plays, 2);

  player->particleSystemToPlay = nullptr;  // nothing to play: nothing happens
  clock.AdvanceSeconds(5);
  rig.RunFrames(1);
  EXPECT_EQ(plays, 2);
  // The clock is a local variable, so the global pointer to it must be cleared before the test
  // returns.
  Platform::Clock::SetCurrent(nullptr);
}

}  // namespace
}  // namespace Corvel
