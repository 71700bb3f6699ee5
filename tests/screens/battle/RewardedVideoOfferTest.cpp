// The ad-ticket rule of the battle screens in the booted game: a ticket answers at once, a video
// answers later with the music silent meanwhile and its own volume back afterwards (never stored),
// and a request that can not be shown answers false at once.
#include <gtest/gtest.h>

#include "platform/framework/SettingComponent.h"
#include "platform/framework/SoundComponent.h"
#include "platform/framework/SoundGroup.h"
#include "platform/services/PublisherLibraryStandIn.h"
#include "screens/battle/RewardedVideoOffer.h"
#include "services/sdk/OstraVantorSDK.h"
#include "tests/screens/battle/BattleScreensRig.h"

namespace Corvel {
namespace {

using Data::EnumShop;
using Outcome = Platform::PublisherLibraryStandIn::RewardedOutcome;

// Drives RewardedVideoOffer in the booted game against a scripted ad library and collects the
// callbacks' results in answers. A test first sets the music volume and, where it matters, the
// outcome for a placement, then makes the request, checks what already holds when the call
// returns, and waits for the callback if none has come. The ad library is a process-wide instance,
// so TearDown resets it to keep one test's script out of the next. The callbacks capture test
// state by reference, so each test gets its answers before it ends.
class RewardedVideo : public ::testing::Test {
 protected:
  void TearDown() override { Platform::PublisherLibraryStandIn::Instance().Reset(); }
  // Looks the group up on each call and dereferences the result, so the game must be booted and
  // hold a group of that name.
  Platform::Framework::SoundGroup& Music() { return *GameEntry::Sound->GetSoundGroup(RewardedVideoOffer::MusicGroup); }

  Testing::BattleScreensRig screens;
  std::vector<bool> answers;
};

TEST_F(RewardedVideo, ATicketIsSpentAndAnswersTrueInsideTheCall) {
  screens.user().ticketSkipAd = 2;
  Music().SetVolume(0.4f);
  // No frames run after this call, so the answer can only come from inside it. The count going
  // from 2 to 1 shows that one ticket pays for one request.
  RewardedVideoOffer::Watch(EnumShop::AdGameSpeed, [&](bool earned) {
    answers.push_back(earned);
    EXPECT_FLOAT_EQ(Music().Volume(), 0.4f) << "no video, no mute";
  });
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(screens.user().ticketSkipAd, 1);
  EXPECT_FALSE(RewardedVideoOffer::IsVideoPending());
}

TEST_F(RewardedVideo, TheMusicIsSilentDuringAVideoAndGetsItsOwnVolumeBack) {
  // The default of -1 is used for both reads, so the comparison at the end also holds when the
  // setting was never written.
  const float stored = GameEntry::Setting->GetFloat("Setting.MusicVolume", -1);
  for (Outcome outcome : {Outcome::RewardThenClose, Outcome::CloseOnly, Outcome::PlayFail}) {
    Platform::PublisherLibraryStandIn::Instance().SetRewardedOutcome("rv_luck_bag", outcome);
    // Set again in each round, so a volume left wrong by the previous outcome can not hide in the
    // next one.
    Music().SetVolume(0.4f);
    answers.clear();
    RewardedVideoOffer::Watch(EnumShop::CoinPocket, [&](bool earned) {
      answers.push_back(earned);
      EXPECT_FLOAT_EQ(Music().Volume(), 0.4f) << "restored before the screen's callback runs";
    });
    // No frame has run since the request: the video is still pending and the music is already
    // muted.
    EXPECT_TRUE(answers.empty());
    EXPECT_FLOAT_EQ(Music().Volume(), 0);
    ASSERT_TRUE(screens.RunUntil([&] { return !answers.empty(); }, 100)) << static_cast<int>(outcome);
    EXPECT_EQ(answers, std::vector<bool>{outcome == Outcome::RewardThenClose});
  }
  // A player who turned the music off keeps it off.
  Music().SetVolume(0);
  // The answer of the last round is still in the list; without this the wait below would end
  // before the new video has answered.
  answers.clear();
  RewardedVideoOffer::Watch(EnumShop::CoinPocket, [&](bool earned) { answers.push_back(earned); });
  ASSERT_TRUE(screens.RunUntil([&] { return !answers.empty(); }, 100));
  EXPECT_FLOAT_EQ(Music().Volume(), 0);
  EXPECT_FLOAT_EQ(GameEntry::Setting->GetFloat("Setting.MusicVolume", -1), stored) << "the mute is never stored";
}

TEST_F(RewardedVideo, ASecondRequestSettlesThePendingOneAsNotEarned) {
  auto& library = Platform::PublisherLibraryStandIn::Instance();
  // A silent outcome keeps the first request open, which leaves it to the second request to settle
  // it.
  library.SetRewardedOutcome("rv_luck_bag", Outcome::Silent);
  Music().SetVolume(0.7f);
  std::vector<std::string> order;
  RewardedVideoOffer::Watch(EnumShop::CoinPocket, [&](bool earned) { order.push_back(earned ? "first+" : "first-"); });
  screens.RunFrames(3);
  // This item needs no scripted outcome: the library's default one earns, as the second+ below
  // shows.
  RewardedVideoOffer::Watch(EnumShop::AdGameSpeed, [&](bool earned) { order.push_back(earned ? "second+" : "second-"); });
  // Checked before any further frame, so the first callback ran inside the second call while the
  // second one is still waiting.
  EXPECT_EQ(order, std::vector<std::string>{"first-"});
  ASSERT_TRUE(screens.RunUntil([&] { return order.size() == 2; }, 100));
  EXPECT_EQ(order.back(), "second+");
  // The second request began while the first had the music muted, yet the volume that returns is
  // 0.7 and not 0.
  EXPECT_FLOAT_EQ(Music().Volume(), 0.7f);
}

TEST_F(RewardedVideo, WithoutAShopRowOrAnAdWrapperTheAnswerIsFalseAtOnce) {
  RewardedVideoOffer::Watch(static_cast<EnumShop>(99), [&](bool earned) { answers.push_back(earned); });
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(screens.rig.game().log().Contains(Platform::LogLevel::Error, "Shop row 99 is missing"));

  // Takes the wrapper away for one request only. It is put back before the checks, so the rest of
  // the test and the shutdown find it again.
  OstraVantorSDK* wrapper = std::exchange(OstraVantorSDK::instance, nullptr);
  RewardedVideoOffer::Watch(EnumShop::CoinPocket, [&](bool earned) { answers.push_back(earned); });
  OstraVantorSDK::instance = wrapper;
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  EXPECT_FALSE(RewardedVideoOffer::IsVideoPending());

  RewardedVideoOffer::WatchPlacement("", [&](bool earned) { answers.push_back(earned); });
  EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
}

TEST_F(RewardedVideo, ADailyOffersPlacementTakesItsDayAndIsWatchedAsGiven) {
  EXPECT_EQ(RewardedVideoOffer::PlacementOf(EnumShop::AdSevenDays, 3), "rv_seven_days_3");
  // A row whose AdId is no format keeps its AdId.
  EXPECT_EQ(RewardedVideoOffer::PlacementOf(EnumShop::CoinPocket, 3), "rv_luck_bag");

  // Only the formatted name is scripted not to earn. The default outcome earns, so a false answer
  // shows that the given name reached the library.
  Platform::PublisherLibraryStandIn::Instance().SetRewardedOutcome("rv_seven_days_3", Outcome::CloseOnly);
  RewardedVideoOffer::WatchPlacement("rv_seven_days_3", [&](bool earned) { answers.push_back(earned); });
  ASSERT_TRUE(screens.RunUntil([&] { return !answers.empty(); }, 100));
  EXPECT_EQ(answers, std::vector<bool>{false}) << "the stand-in answered for the formatted placement";
}

}  // namespace
}  // namespace Corvel
