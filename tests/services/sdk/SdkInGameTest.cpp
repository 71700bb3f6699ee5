// The SDK in the whole game: the start-up starts it from the shipped config file, and a screen
// that follows the ad-ticket rule gets one answer per offer with its music restored.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/player/DataPlayer.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/SoundComponent.h"
#include "platform/services/PublisherLibraryStandIn.h"
#include "services/sdk/OstraVantorSDK.h"
#include "services/sdk/VantorSDK.h"
#include "shell/assets/SoundExtension.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "tests/support/GameHarness.h"

namespace Corvel {
namespace {

using Outcome = Platform::PublisherLibraryStandIn::RewardedOutcome;
using Platform::PublisherLibraryStandIn;
using Testing::GameHarness;

// What a rewarding screen does around a video: a ticket in place of the video, else mute the
// music, ask for the video and restore the music in the callback, whatever the result.
void OfferVideo(const std::string& placement, std::function<void(bool)> onResult) {
  auto* player = GameEntry::Data->GetData<Data::DataPlayer>();
  if (player->GetSkipAdTicketCount() > 0) {
    player->ViewAd(placement);
    onResult(true);
    return;
  }
  SoundExtension::SetVolume(*GameEntry::Sound, "Music", 0);
  OstraVantorSDK::instance->ShowVideoAd(
      [onResult](bool earned) {
        SoundExtension::SetVolume(*GameEntry::Sound, "Music", 1);
        onResult(earned);
      },
      placement, "", "");
}

TEST(SdkInGameTest, TheStartUpStartsTheSdkAndVideosFollowTheAdTicketRule) {
  GameHarness game;
  GameEntry::Setting->SetBool("Agreement", true);
  PublisherLibraryStandIn& library = PublisherLibraryStandIn::Instance();
  ASSERT_TRUE(game.RunUntil([&] { return library.CallCount("uploadRoleLogin") == 1; }, 60));
  EXPECT_EQ(library.MethodsCalled(),
            (std::vector<std::string>{"setActivity", "init", "log", "autoLoginAsync", "uploadRoleLogin"}));
  EXPECT_EQ(library.LastCall("init")->args[0].text(), "channel=corvel-desktop;appKey=corvel-standin-0001;logLevel=info");
  EXPECT_TRUE(library.violations().empty());

  ASSERT_TRUE(game.RunUntil([] { return GameEntry::Sound->HasSoundGroup("Music") && GameEntry::Data->GetData<Data::DataPlayer>(); }, 600));
  auto* player = GameEntry::Data->GetData<Data::DataPlayer>();
  ASSERT_NE(player, nullptr);

  // With a ticket: no video, true at once, one ticket spent.
  player->AddTicketSkipAd(1, false);
  std::vector<bool> answers;
  const int videosBefore = library.CallCount("showReward");
  OfferVideo("DoubleCoin", [&](bool earned) { answers.push_back(earned); });
  EXPECT_EQ(answers, (std::vector<bool>{true}));
  EXPECT_EQ(player->GetSkipAdTicketCount(), 0);
  EXPECT_EQ(library.CallCount("showReward"), videosBefore);

  // Without one: a video per offer, one answer each, the music back every time.
  struct Case {
    Outcome outcome;
    bool earned;
  };
  for (const Case& c : {Case{Outcome::RewardThenClose, true}, Case{Outcome::CloseOnly, false},
                        Case{Outcome::CloseThenReward, false}, Case{Outcome::PlayFail, false},
                        Case{Outcome::LoadFail, false}}) {
    library.SetRewardedOutcome("DoubleCoin", c.outcome);
    answers.clear();
    OfferVideo("DoubleCoin", [&](bool earned) { answers.push_back(earned); });
    EXPECT_EQ(SoundExtension::GetVolume(*GameEntry::Sound, "Music"), 0);
    game.RunFrames(6);
    EXPECT_EQ(answers, (std::vector<bool>{c.earned})) << static_cast<int>(c.outcome);
    EXPECT_EQ(SoundExtension::GetVolume(*GameEntry::Sound, "Music"), 1) << static_cast<int>(c.outcome);
  }
  EXPECT_EQ(library.CallCount("showReward"), videosBefore + 5);
}

}  // namespace
}  // namespace Corvel
