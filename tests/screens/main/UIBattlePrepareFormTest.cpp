// The battle page on its shipped template in the booted game: episode choice with its enemies,
// the battle button's record writes, events and save, the online-reward clock, the side
// buttons and their red points.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "shell/events/HideGuidePrintFingerEventArgs.h"
#include "shell/events/LoadLevelEventArgs.h"
#include "shell/events/MainFormTogglesEventArgs.h"
#include "shell/events/OnlineRewardEventArgs.h"
#include "shell/events/OnlineRewardTimeCountDownEventArgs.h"
#include "shell/events/RefreshBattlePrepareFormRedPointEventArgs.h"
#include "shell/events/SendTroopEventArgs.h"
#include "shell/forms/UIExtension.h"
#include "tests/screens/main/MainScreensRig.h"

namespace Corvel {
namespace {

using Data::GuideStep;
using Platform::LogLevel;
using Testing::MainScreensRig;

// Writes the player's record, reopens the battle page so that it reads the change, then clicks its
// buttons or fires events and checks texts, shown children and the record. OpenWith does the first
// two steps, and tests go on with the pointer it returns, because the earlier page was closed.
// Where a popup, a close or an event needs a later frame, the test runs frames before it looks.
// Tapes turn chosen events into strings, so that their order and arguments can be compared in one
// go.
class BattlePrepareFormTest : public ::testing::Test {
 protected:
  // The page opened again on a changed record.
  UIBattlePrepareForm* OpenWith(const std::function<void(Data::UserData&)>& change) {
    // The change comes first: a page that is already open would not pick it up.
    change(screens.user());
    return screens.ReopenPrepare();
  }
  // Lists the sprites the player would see in a group, in hierarchy order. A hidden child drops
  // its whole subtree, only nodes without children count as icons, and a missing group gives an
  // empty list.
  std::vector<std::string> EnemySprites(UIBattlePrepareForm* page, const std::string& group) {
    std::vector<std::string> sprites;
    Platform::GameObject* root = MainScreensRig::Child(page, group);
    // Held in a std::function captured by reference, because a lambda can not call itself by name.
    std::function<void(Platform::Transform&)> walk = [&](Platform::Transform& t) {
      for (Platform::Transform* child : t.children()) {
        if (!child->gameObject().activeSelf()) continue;
        if (child->childCount() == 0) sprites.push_back(MainScreensRig::SpriteOf(&child->gameObject()));
        walk(*child);
      }
    };
    if (root != nullptr) walk(root->transform());
    return sprites;
  }

  MainScreensRig screens;
};

TEST_F(BattlePrepareFormTest, EpisodeArrowsWalkTheEpisodesReachedWithTheirEnemiesAndBestLevel) {
  // Episode 3 lies in the middle of the rules: it has an earlier episode to walk to, none after
  // it, and a stored level of 12 that belongs to it alone.
  UIBattlePrepareForm* page = OpenWith([](Data::UserData& user) {
    user.currentHighestEpisode = 3;
    user.currentEpisodeHighestLevel = 12;
  });
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->episodeDisplayNum, 3) << "every open starts at the highest episode";
  EXPECT_EQ(MainScreensRig::TextOf(page, "EpisodeDisplayText"), "Episode 3");
  EXPECT_EQ(MainScreensRig::TextOf(page, "HightestLevelText"), "Best level: 12/30");
  // Two episodes past the first add 0.8 each: 1 + 2 * 0.8 = 2.6.
  EXPECT_EQ(MainScreensRig::TextOf(page, "CrownMultipleNumText"), "x2.6");
  EXPECT_TRUE(MainScreensRig::Shown(page, "LastEpisodeChooseButton"));
  EXPECT_FALSE(MainScreensRig::Shown(page, "NextEpisodeChooseButton"));
  EXPECT_TRUE(page->battleButton->interactable());
  EXPECT_EQ(EnemySprites(page, "EpisodeIconGroup"),
            (std::vector<std::string>{"UnitIcon/ui_enemy_5", "UnitIcon/ui_enemy_6"}));

  ASSERT_TRUE(screens.Click(page->lastEpisodeChooseButton));
  EXPECT_EQ(MainScreensRig::TextOf(page, "EpisodeDisplayText"), "Episode 2");
  EXPECT_EQ(MainScreensRig::TextOf(page, "HightestLevelText"), "Best level: 30/30") << "an older episode is finished";
  EXPECT_EQ(MainScreensRig::TextOf(page, "CrownMultipleNumText"), "x1.8");
  EXPECT_TRUE(MainScreensRig::Shown(page, "NextEpisodeChooseButton"));
  // The second step back reaches episode 1, where the arrow to an earlier episode goes away and a
  // single enemy is left.
  ASSERT_TRUE(screens.Click(page->lastEpisodeChooseButton));
  EXPECT_FALSE(MainScreensRig::Shown(page, "LastEpisodeChooseButton"));
  EXPECT_EQ(EnemySprites(page, "EpisodeIconGroup"), std::vector<std::string>{"UnitIcon/ui_enemy_3"});
  ASSERT_TRUE(screens.Click(page->nextEpisodeChooseButton));
  EXPECT_EQ(page->episodeDisplayNum, 2);

  // The record still says 3, so the reopened page shows 3 although 2 was chosen before.
  page = screens.ReopenPrepare();
  EXPECT_EQ(page->episodeDisplayNum, 3) << "the choice is not kept between opens";
}

TEST_F(BattlePrepareFormTest, EveryTenthEpisodeShowsEpisodeTensFiveEnemiesInTwoRows) {
  // Episode 20 uses row 10 of the icon table, which fills the second group with five icons and
  // hides the first.
  UIBattlePrepareForm* page = OpenWith([](Data::UserData& user) { user.currentHighestEpisode = 20; });
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(MainScreensRig::Shown(page, "EpisodeIconGroup"));
  EXPECT_TRUE(MainScreensRig::Shown(page, "EpisodeIconGroup2"));
  EXPECT_EQ(EnemySprites(page, "EpisodeIconGroup2"),
            (std::vector<std::string>{"UnitIcon/ui_enemy_3", "UnitIcon/ui_enemy_5", "UnitIcon/ui_enemy_6",
                                      "UnitIcon/ui_enemy_7", "UnitIcon/ui_enemy_9"}));
  // One step back gives episode 19, which shares row 9 and its three icons with episode 9.
  ASSERT_TRUE(screens.Click(page->lastEpisodeChooseButton));
  EXPECT_TRUE(MainScreensRig::Shown(page, "EpisodeIconGroup")) << "episode 19 is back to one row";
  EXPECT_FALSE(MainScreensRig::Shown(page, "EpisodeIconGroup2"));
  EXPECT_EQ(EnemySprites(page, "EpisodeIconGroup").size(), 3u);
}

TEST_F(BattlePrepareFormTest, TheBattleButtonSavesTheLevelThenStartsTheBattleAndCloses) {
  // The record starts with a level in progress and the boss flag set, so the reset by the button
  // shows in the saved file.
  UIBattlePrepareForm* page = OpenWith([](Data::UserData& user) {
    user.currentHighestEpisode = 2;
    user.currentEpisodeLevel = 17;
    user.isBossLevel = true;
  });
  ASSERT_NE(page, nullptr);
  // Set to another type than the battle about to start, so the check for MainLine can not pass on
  // an old value.
  screens.player().LastBattleType = Data::LevelType::Boss;
  // The tapes start after the page has opened, which keeps events of the opening out of the list.
  screens.Tape<LoadLevelEventArgs>("LoadLevel");
  screens.Tape<SendTroopEventArgs>("SendTroop");
  screens.Tape<HideGuidePrintFingerEventArgs>("Hide");
  const int battles = screens.user().battleCountNum;

  ASSERT_TRUE(screens.Click(page->battleButton));
  // The level fields are on disk at once, before the next autosave.
  std::ifstream file(screens.player().SaveFilePath());
  std::stringstream text;
  text << file.rdbuf();
  // Read before any frame runs, so the write must have happened inside the click.
  const auto saved = nlohmann::json::parse(text.str())["userData"]["value"];
  EXPECT_EQ(saved["currentEpisodeLevel"], 1);
  EXPECT_EQ(saved["isBossLevel"], false);

  screens.RunFrames(2);
  // The order is part of the check: the level is loaded first, the guide finger is hidden next and
  // the troop is sent last.
  EXPECT_EQ(screens.Taped(), (std::vector<std::string>{"LoadLevel 1 2 1 1", "Hide", "SendTroop 1 false"}));
  EXPECT_EQ(screens.user().battleCountNum, battles + 1);
  EXPECT_EQ(screens.player().LastBattleType, Data::LevelType::MainLine);
  EXPECT_TRUE(screens.user().GuideInfo[GuideStep::Battle]);
  EXPECT_TRUE(screens.log().Contains(LogLevel::Info, "Guide:Step_Battle_1"));
  EXPECT_EQ(MainScreensRig::Prepare(), nullptr);
  EXPECT_TRUE(MainScreensRig::IsOpen(EnumUIForm::UIBattlingForm));
  EXPECT_EQ(screens.rig.control().battleState(), BattleState::Battling);
  // The episode chosen on the page has reached the level controller.
  EXPECT_EQ(screens.rig.control().levelInitData.currentMainLineEpisode, 2);
}

TEST_F(BattlePrepareFormTest, TheOnlineClockCountsDownUntilTheLastRewardAndThenStaysHidden) {
  UIBattlePrepareForm* page = OpenWith([](Data::UserData& user) {
    user.battleCountNum = 1;  // the online reward unlocks after the first battle
    user.isShowOnlineRewardClock = true;
  });
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(MainScreensRig::Shown(page, "online"));
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The text shows minutes and seconds only,
  // while the field keeps the full value.
  screens.Fire(OnlineRewardTimeCountDownEventArgs::Create(3725.0f));
  EXPECT_EQ(MainScreensRig::TextOf(page, "OnlineTimeCountDown"), "02:05") << "the hour is dropped";
  EXPECT_EQ(page->currentOnlineCountDownTime, 3725.0f);

  screens.Fire(OnlineRewardEventArgs::Create(5));
  EXPECT_TRUE(MainScreensRig::Shown(page, "OnlineTimeCountDown")) << "not the last reward";
  // Reward 6 is the last one. It hides the clock and clears the flag in the record, and the
  // cleared flag keeps the clock hidden when the page opens again.
  screens.Fire(OnlineRewardEventArgs::Create(6));
  EXPECT_FALSE(MainScreensRig::Shown(page, "OnlineTimeCountDown"));
  EXPECT_FALSE(screens.user().isShowOnlineRewardClock);
  page = screens.ReopenPrepare();
  EXPECT_FALSE(MainScreensRig::Shown(page, "OnlineTimeCountDown")) << "hidden across opens";
  // Only the countdown goes away; the button itself stays.
  EXPECT_TRUE(MainScreensRig::Shown(page, "online"));
}

TEST_F(BattlePrepareFormTest, SideButtonsShowByTheirFunctionsAndColumnsHideWhenEmpty) {
  UIBattlePrepareForm* page = MainScreensRig::Prepare();
  ASSERT_NE(page, nullptr);
  // A new player: no battle fought, so neither seven-day login, online reward nor bless.
  EXPECT_FALSE(MainScreensRig::Shown(page, "sign_in"));
  EXPECT_FALSE(MainScreensRig::Shown(page, "online"));
  EXPECT_FALSE(MainScreensRig::Shown(page, "bless"));
  EXPECT_TRUE(MainScreensRig::Shown(page, "share"));
  EXPECT_TRUE(MainScreensRig::Shown(page, "pass"));

  // Four battles are enough for the seven-day login and the bless button, both hidden for a new
  // player above.
  page = OpenWith([](Data::UserData& user) { user.battleCountNum = 4; });
  EXPECT_TRUE(MainScreensRig::Shown(page, "sign_in"));
  EXPECT_TRUE(MainScreensRig::Shown(page, "bless"));
  // Written straight into the record, so the page has to be opened again before the button reacts.
  for (auto& day : screens.user().sevenDaysRewardInfo) day = {2, 2};
  page = screens.ReopenPrepare();
  EXPECT_FALSE(MainScreensRig::Shown(page, "sign_in")) << "all seven days claimed";

  // The share button shows even for a new player, so it is hidden by hand to empty the left
  // column. Setting the battle count back to 0 then takes away the buttons that need a fought
  // battle.
  MainScreensRig::Child(page, "share")->SetActive(false);
  MainScreensRig::Child(page, "online")->SetActive(false);
  page = OpenWith([](Data::UserData& user) { user.battleCountNum = 0; });
  EXPECT_FALSE(MainScreensRig::Shown(page, "leftActivities")) << "every button of the column is hidden";
  EXPECT_TRUE(MainScreensRig::Shown(page, "rightActivities"));
}

TEST_F(BattlePrepareFormTest, RedPointsAreRecomputedOnRequestAndThePassButtonAsksForIt) {
  UIBattlePrepareForm* page = MainScreensRig::Prepare();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->shareRedPoint->activeSelf()) << "the share form was never opened";
  screens.user().hasOpenedShareForm = true;
  // The page does not watch the record. The red point keeps its old state until this event asks
  // for a new count.
  screens.Fire(RefreshBattlePrepareFormRedPointEventArgs::Create());
  EXPECT_FALSE(page->shareRedPoint->activeSelf());

  // Turned back so that the recount has something to change: the point is hidden now and must
  // light again after the click.
  screens.user().hasOpenedShareForm = false;
  screens.Tape<RefreshBattlePrepareFormRedPointEventArgs>("Refresh");
  ASSERT_TRUE(screens.Click(page->passBtn));
  screens.RunFrames(1);
  // Exactly one request, so the click does not recount twice.
  EXPECT_EQ(screens.Taped("Refresh").size(), 1u);
  EXPECT_TRUE(page->shareRedPoint->activeSelf());
  EXPECT_TRUE(UIExtension::HasUIForm(*GameEntry::UI, EnumUIForm::UIPassForm)) << "the pass popup opens";
}

TEST_F(BattlePrepareFormTest, ThePageClosesWhenTheMainFormAnnouncesAnotherPage) {
  // The page's own type leaves it open; only another type closes it, and the close is checked one
  // frame later.
  screens.Fire(MainFormTogglesEventArgs::Create(MainFormToggleType::Battle));
  EXPECT_NE(MainScreensRig::Prepare(), nullptr);
  screens.Fire(MainFormTogglesEventArgs::Create(MainFormToggleType::cardSkill));
  screens.RunFrames(1);
  EXPECT_EQ(MainScreensRig::Prepare(), nullptr);
}

TEST_F(BattlePrepareFormTest, TheRatingPopupIsAskedForOnceMoreThanThreeBattlesAreFought) {
  auto ratingOpen = [] { return UIExtension::GetUIForm(*GameEntry::UI, EnumUIForm::UIRatingForm) != nullptr; };
  // Removes the popup between openings, so that each check sees only what the latest opening did.
  // It does nothing when no popup is open.
  auto closeRating = [&] {
    if (UGuiForm* rating = UIExtension::GetUIForm(*GameEntry::UI, EnumUIForm::UIRatingForm)) rating->Close(true);
    screens.RunFrames(2);
  };
  // The limit lies between 3 and 4: three battles do not ask, four do.
  OpenWith([](Data::UserData& user) { user.battleCountNum = 3; });
  screens.RunFrames(2);
  EXPECT_FALSE(ratingOpen());
  OpenWith([](Data::UserData& user) { user.battleCountNum = 4; });
  screens.RunFrames(2);
  EXPECT_TRUE(ratingOpen());
  closeRating();
  // The battle count is still 4, so it is the rating flag alone that keeps the popup away.
  OpenWith([](Data::UserData& user) { user.isRating = true; });
  screens.RunFrames(2);
  EXPECT_FALSE(ratingOpen());
}

}  // namespace
}  // namespace Corvel
