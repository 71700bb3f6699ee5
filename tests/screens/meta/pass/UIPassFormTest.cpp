// The battle-pass popup in the booted game: level thresholds and the exp bar, free claims and
// claim-all, video claims by video and by ticket (and a video that fails), the daily exp video,
// the day's missions with the progress buffered since the last opening, card rewards, the tabs,
// and tables whose totals are 0.
#include "screens/meta/pass/UIPassForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/services/PublisherLibraryStandIn.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/events/RefreshBattlePrepareFormRedPointEventArgs.h"
#include "shell/forms/UIItemsFlyForm.h"
#include "tests/screens/meta/MetaFormRig.h"

namespace Corvel {
namespace {

using Data::PassMissionType;
using Platform::LogLevel;
using Platform::PublisherLibraryStandIn;
using Item = UIPassForm::RewardItem;

// Shipped table: 30 levels of Exp 100, 110, ... 390 (thresholds 100, 210, 330, ...; 7350 in
// all). Level 1: free 500 coins, video 20 gems; level 2: free 15 gems, video 2000 coins; level
// 5: free two of card 11; level 10: video two of card 19. Mission 10 needs 10 workshop upgrades.
class PassFormTest : public Testing::MetaFormRig {
 protected:
  using MetaFormRig::MetaFormRig;
  UIPassForm* OpenPass() { return Open<UIPassForm>(EnumUIForm::UIPassForm); }
  // Closes the form, lets a frame pass and opens it again, for whatever happens at opening. ASSERT
  // needs a void function, so the new form comes back through the reference and replaces the
  // caller's old pointer.
  void Reopen(UIPassForm*& form) {
    form->Close(true);
    game.RunFrames(1);
    form = OpenPass();
    ASSERT_NE(form, nullptr);
  }
  // Clicks through the game's input and not the handler, so a button that cannot take the click
  // fails the test. Tests that must get past a disabled button call the handler themselves.
  void Tap(Platform::Button* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(game.Click(button->gameObject()));
    game.RunFrames(1);
  }
  // Looks at the whole hierarchy, so an object under a hidden parent counts as hidden. Null counts
  // as not shown, which allows for rewards that lack one of the icons.
  static bool Shown(Platform::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }
  // Item1 is the free claim and Item2 the video claim. Levels count from 1 here, while the item
  // lists count from 0, so level 1 belongs to freeItems()[0]. A level without an entry makes at()
  // throw.
  Data::ValueTuple<bool, bool> Claims(int level) { return record().passMissionRewardDic.at(level); }
  // Rows count from 0, so mission 10 is in row 9.
  std::string MissionText(UIPassForm& form, int row) { return form.missionRows()[row].processText->text(); }
  // The bar is drawn by stretching its x scale, which runs from 0 to 1 and so can be read as the
  // finished share.
  float MissionFill(UIPassForm& form, int row) { return form.missionRows()[row].processBg->localScale().x; }
};

TEST_F(PassFormTest, LevelsAreReachedAtTheRunningSumsAndTheBarFillsByTheExpOverTheTotal) {
  // 215 lies between the thresholds of level 2 (210) and level 3 (330), so two levels are reached
  // and the third is not.
  record().userExp = 215;
  UIPassForm* form = OpenPass();
  ASSERT_NE(form, nullptr);
  // ASSERT on the sizes, because the checks below index into these lists.
  ASSERT_EQ(form->freeItems().size(), 30u);
  ASSERT_EQ(form->adItems().size(), 30u);
  ASSERT_EQ(form->expIcons().size(), 30u);
  // Thresholds are running sums of the levels' exp: 100, then 100 + 110 = 210, then 210 + 120 =
  // 330.
  EXPECT_EQ(form->passExpDic.at(1), 100);
  EXPECT_EQ(form->passExpDic.at(2), 210);
  EXPECT_EQ(form->passExpDic.at(3), 330);
  EXPECT_EQ(record().passMissionRewardDic.size(), 30u) << "every level gets its claim flags";

  // Index 1 is level 2, which is reached and has the first point sprite; index 2 is level 3, which
  // is not and has the second.
  EXPECT_EQ(form->expIcons()[1].icon->sprite()->fullName(), "Pass/ui_pass_point_1");
  EXPECT_EQ(form->expIcons()[2].icon->sprite()->fullName(), "Pass/ui_pass_point_2");
  EXPECT_EQ(form->expIcons()[2].expNum->text(), "3");
  // The bar measures exp against the sum of all 30 levels, about 0.029 here, and not the progress
  // within the current level.
  EXPECT_FLOAT_EQ(form->expFill()->fillAmount(), 215.0f / 7350.0f);

  Item& second = form->freeItems()[1];
  Item& third = form->freeItems()[2];
  EXPECT_TRUE(second.button->interactable());
  EXPECT_FALSE(Shown(second.mask));
  EXPECT_FALSE(third.button->interactable());
  EXPECT_TRUE(Shown(third.mask));
  EXPECT_EQ(second.rewardNum->text(), "X15");
  EXPECT_EQ(second.gemIcon->sprite()->fullName(), "Icons/icon_zuanshi");
  // The video reward of level 2 is 2000 coins; thousands are shortened to K.
  EXPECT_EQ(form->adItems()[1].rewardNum->text(), "X2K");
  EXPECT_TRUE(Shown(form->adItems()[1].adIcon));
  EXPECT_FALSE(Shown(form->adItems()[1].adTicketIcon));
  EXPECT_EQ(game.log().Count(LogLevel::Error), 0);
}

TEST_F(PassFormTest, AFreeClaimGrantsOnceAndMarksTheItem) {
  // Exactly the threshold of level 1, so this also shows that equal exp is enough.
  record().userExp = 100;
  record().coinNum = BIorF(10);
  UIPassForm* form = OpenPass();
  ASSERT_NE(form, nullptr);
  // Recording starts after the form has opened, so events from the opening are not counted.
  auto& redPoints = Record<RefreshBattlePrepareFormRedPointEventArgs>();
  // Taking the design events empties the list, so the later check sees just what the claim logged.
  TakeDesignEvents();
  Item& first = form->freeItems()[0];
  Tap(first.button);
  // 10 + 500: the reward is added to what the player has.
  EXPECT_EQ(record().coinNum.bi, 510);
  EXPECT_TRUE(Claims(1).Item1);
  EXPECT_FALSE(Claims(1).Item2);
  EXPECT_FALSE(first.button->interactable());
  EXPECT_TRUE(Shown(first.claimSuccessIcon));
  game.RunFrames(1);
  EXPECT_EQ(redPoints.size(), 1u);
  EXPECT_EQ(TakeDesignEvents(), std::vector<std::string>{"PassFreeReward:1"});

  // The button is off by now, so the handler is called directly; the claim flag in the record has
  // to stop it.
  form->OnFreeClaim(first);
  EXPECT_EQ(record().coinNum.bi, 510) << "a claimed level gives nothing more";
}

TEST_F(PassFormTest, AStaleButtonOfALevelNotReachedSellsNothing) {
  record().userExp = 50;
  UIPassForm* form = OpenPass();
  ASSERT_NE(form, nullptr);
  const int gems = record().gem;
  // Both handlers are called past their disabled buttons. With 50 exp against a threshold of 100,
  // each has to refuse by itself.
  form->OnFreeClaim(form->freeItems()[0]);
  form->OnVideoClaim(form->adItems()[0]);
  // Time for a video to run to its end, had one been started, before the rewards are checked.
  game.RunFrames(60);
  EXPECT_EQ(record().coinNum.bi, 0);
  EXPECT_EQ(record().gem, gems);
  EXPECT_FALSE(Claims(1).Item1);

  // The record changes but the open form does not lay itself out again, so the button stays off.
  record().userExp = 100;
  EXPECT_FALSE(form->freeItems()[0].button->interactable()) << "reached after opening: claimable after a refresh";
}

TEST_F(PassFormTest, ClaimAllTakesTheFreeRewardsOfReachedLevelsOnlyWithOneRedPointEvent) {
  record().userExp = 215;
  // Level 1 has its free reward already taken, which leaves level 2 as the single one to collect:
  // level 3 needs 330 exp.
  record().passMissionRewardDic[1] = {true, false};
  const int gems = record().gem;
  UIPassForm* form = OpenPass();
  ASSERT_NE(form, nullptr);
  auto& redPoints = Record<RefreshBattlePrepareFormRedPointEventArgs>();
  TakeDesignEvents();
  Tap(form->claimAllButton());
  game.RunFrames(1);
  EXPECT_EQ(record().gem, gems + 15) << "level 2's free gems only";
  EXPECT_EQ(record().coinNum.bi, 0) << "level 1 was claimed before";
  EXPECT_TRUE(Claims(2).Item1);
  EXPECT_FALSE(Claims(1).Item2);
  EXPECT_FALSE(Claims(2).Item2) << "video rewards are never claimed by this button";
  EXPECT_FALSE(Claims(3).Item1);
  EXPECT_TRUE(Shown(form->freeItems()[1].claimSuccessIcon));
  // The red point is refreshed once for the whole button and not per level.
  EXPECT_EQ(redPoints.size(), 1u);
  EXPECT_EQ(TakeDesignEvents(), std::vector<std::string>{"PassFreeReward:2"});
}

TEST_F(PassFormTest, AVideoClaimGrantsWhenWatchedAndAFailedVideoLeavesTheLevelClaimable) {
  record().userExp = 215;
  // Gems start from 0, so the 20 granted by the video can be read off directly.
  record().gem = 0;
  UIPassForm* form = OpenPass();
  ASSERT_NE(form, nullptr);
  auto& library = PublisherLibraryStandIn::Instance();
  // This outcome closes the video without a reward. The placement name carries the level, so the
  // setting touches level 1 alone.
  library.SetRewardedOutcome("rv_pass_level_1", PublisherLibraryStandIn::RewardedOutcome::CloseOnly);
  Item& first = form->adItems()[0];
  Tap(first.button);
  // Shows that a video really was asked for; without this the checks below would also pass if the
  // tap did nothing.
  ASSERT_NE(library.LastCall("showReward"), nullptr);
  game.RunFrames(60);
  EXPECT_FALSE(Claims(1).Item2);
  // The level must stay open after the failed video, since the second half of the test taps the
  // same button again.
  EXPECT_TRUE(first.button->interactable());
  EXPECT_FALSE(Shown(first.claimSuccessIcon));
  EXPECT_EQ(record().gem, 0);

  library.SetRewardedOutcome("rv_pass_level_1", PublisherLibraryStandIn::RewardedOutcome::RewardThenClose);
  TakeDesignEvents();
  Tap(first.button);
  // The reward arrives some time after the tap, so the test waits for the claim flag and not for a
  // fixed number of frames.
  ASSERT_TRUE(game.RunUntil([&] { return Claims(1).Item2; }, 300));
  EXPECT_EQ(record().gem, 20);
  EXPECT_FALSE(Claims(1).Item1) << "the free flag is kept";
  EXPECT_FALSE(first.button->interactable());
  EXPECT_TRUE(Shown(first.claimSuccessIcon));
  const auto events = TakeDesignEvents();
  EXPECT_EQ(std::count(events.begin(), events.end(), "PassAdReward:1"), 0) << "only a ticket claim logs it";
}

TEST_F(PassFormTest, ATicketClaimsAVideoRewardAtOnceAndLogsIt) {
  record().userExp = 215;
  // A single ticket: the claim uses it up, and the other levels then have to go back to the video
  // icon.
  record().ticketSkipAd = 1;
  UIPassForm* form = OpenPass();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(Shown(form->adItems()[1].adTicketIcon));
  EXPECT_FALSE(Shown(form->adItems()[1].adIcon));
  TakeDesignEvents();
  // The library keeps one count for all calls, so the test compares before and after rather than
  // with 0.
  const int videos = PublisherLibraryStandIn::Instance().CallCount("showReward");
  Tap(form->adItems()[1].button);
  EXPECT_EQ(record().ticketSkipAd, 0);
  EXPECT_EQ(record().coinNum.bi, 2000);
  EXPECT_TRUE(Claims(2).Item2);
  EXPECT_EQ(PublisherLibraryStandIn::Instance().CallCount("showReward"), videos);
  const auto events = TakeDesignEvents();
  // Searched for and not compared as a whole list, because the claim logs the pass reward and the
  // use of the ticket as two events.
  EXPECT_NE(std::find(events.begin(), events.end(), "PassAdReward:2"), events.end());
  EXPECT_NE(std::find(events.begin(), events.end(), "AdTicket:rv_pass_level_2"), events.end());
  EXPECT_TRUE(Shown(form->adItems()[0].adIcon)) << "no ticket is left for the other levels";
}

TEST_F(PassFormTest, TheDailyExpVideoGrantsItsExpOnceAndStaysUsedAcrossOpenings) {
  // The ticket replaces the video, so the exp is granted within the tap.
  record().ticketSkipAd = 1;
  UIPassForm* form = OpenPass();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(form->expBuyButton()->interactable());
  EXPECT_FALSE(form->freeItems()[0].button->interactable());
  Tap(form->expBuyButton());
  EXPECT_EQ(record().ticketSkipAd, 0);
  // 0 + 100 reaches the threshold of level 1 exactly, which is why the first free item can be
  // claimed straight after.
  EXPECT_EQ(record().userExp, 100) << "pass_exp_daily";
  EXPECT_FALSE(record().canWatchExpAd);
  EXPECT_FALSE(form->expBuyButton()->interactable());
  EXPECT_TRUE(form->freeItems()[0].button->interactable()) << "level 1 is redrawn as reached";
  EXPECT_EQ(form->expIcons()[0].icon->sprite()->fullName(), "Pass/ui_pass_point_1");

  // Called past the disabled button: the flag in the record, not the button, has to keep the exp
  // at 100.
  form->OnExpBuy();
  game.RunFrames(60);
  EXPECT_EQ(record().userExp, 100);
  // The used state is read from the record at opening, so a new opening does not give the video
  // back.
  Reopen(form);
  EXPECT_FALSE(form->expBuyButton()->interactable());
}

TEST_F(PassFormTest, TwoExpVideosInFlightGrantTheDaysExpOnce) {
  UIPassForm* form = OpenPass();
  ASSERT_NE(form, nullptr);
  // Both requests go out before either has paid, so a check made at the tap cannot tell them
  // apart; the flag has to be checked again when the reward arrives.
  form->OnExpBuy();
  form->OnExpBuy();
  ASSERT_TRUE(game.RunUntil([&] { return !record().canWatchExpAd; }, 300));
  // The wait above ends with the first grant. These frames give the second video time to finish,
  // and the exp must still be 100 and not 200.
  game.RunFrames(60);
  EXPECT_EQ(record().userExp, 100);
}

TEST_F(PassFormTest, BufferedProgressMovesIntoTheMissionsAtEachOpening) {
  UIPassForm* form = OpenPass();
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(record().passMissionDataList.size(), 10u);
  EXPECT_EQ(form->missionRows()[0].missonText->text(), "Defeat 100 enemies");
  EXPECT_EQ(MissionText(*form, 9), "0/10");

  // Progress is put in the buffer as another part of the game would do; it reaches the mission at
  // the next opening.
  record().passMissionTypeDic[PassMissionType::UpgradeWorkShop] = 4;
  Reopen(form);
  // The buffer has to be emptied once applied, or the next opening would count the same 4 again.
  EXPECT_TRUE(record().passMissionTypeDic.empty());
  EXPECT_EQ(record().passMissionDataList[9].currentCount, 4);
  EXPECT_EQ(MissionText(*form, 9), "4/10");
  EXPECT_FLOAT_EQ(MissionFill(*form, 9), 0.4f);

  TakeDesignEvents();
  // Added to the 4 from before this makes 10, exactly the target, so the mission finishes and logs
  // its event.
  record().passMissionTypeDic[PassMissionType::UpgradeWorkShop] = 6;
  Reopen(form);
  EXPECT_TRUE(record().passMissionDataList[9].isFinished);
  EXPECT_EQ(MissionText(*form, 9), "10/10");
  EXPECT_FLOAT_EQ(MissionFill(*form, 9), 1.0f);
  EXPECT_EQ(TakeDesignEvents(), std::vector<std::string>{"PassTask:10"});
  EXPECT_EQ(record().userExp, 0) << "the mission exp comes from the battle's count, not the form";

  // Progress past the target is dropped from view: 10/10 stays and not 13/10, and the finish is
  // not logged again.
  record().passMissionTypeDic[PassMissionType::UpgradeWorkShop] = 3;
  Reopen(form);
  EXPECT_EQ(MissionText(*form, 9), "10/10");
  EXPECT_TRUE(TakeDesignEvents().empty()) << "a mission finishes once";
}

TEST_F(PassFormTest, ANewUtcDayReplacesTheMissionsAndDropsCountsNotYetApplied) {
  UIPassForm* form = OpenPass();
  ASSERT_NE(form, nullptr);
  // Stored progress of 70 and a buffered 20 are both set, so that either of them surviving the
  // change of day would show.
  record().passMissionDataList[0].currentCount = 70;
  record().passMissionTypeDic[PassMissionType::DefeatEnemy] = 20;
  form->Close(true);
  game.RunFrames(1);
  // The clock moves between closing and opening, because the change of day is noticed at opening.
  clock.Set(Noon(2024, 5, 4));
  form = OpenPass();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(record().passMissionDataList[0].currentCount, 0);
  EXPECT_TRUE(record().passMissionTypeDic.empty());
  // The stored time is the UTC date without its hours, so any later opening on the same UTC day
  // compares equal.
  EXPECT_EQ(record().lastRefreshPassMissionTime, Platform::DateTime::UtcNow().Date());
  EXPECT_EQ(MissionText(*form, 0), "0/100");
}

TEST_F(PassFormTest, AMissionOfNoTargetReadsAsDoneAndAMissionWithoutARowIsSkipped) {
  UIPassForm* form = OpenPass();
  ASSERT_NE(form, nullptr);
  // A target of 0 would make the filled share 0 divided by 0, which is not a number; the form has
  // to show a full bar here.
  record().passMissionDataList[2].targetCount = 0;
  // An eleventh mission for ten rows. It has to be reported and skipped, and must not lead past
  // the end of the rows.
  record().passMissionDataList.push_back(Data::PassMission(42, 5, "PassMission_1_Description"));
  Reopen(form);
  EXPECT_EQ(MissionText(*form, 2), "0/0");
  EXPECT_FLOAT_EQ(MissionFill(*form, 2), 1.0f);
  EXPECT_TRUE(game.log().Contains(LogLevel::Error, "pass mission 42 has no row"));
}

TEST_F(PassFormTest, CardRewardsRaiseTheCardsCountAndFlyTheirCard) {
  // Level 5 needs 100 + 110 + 120 + 130 + 140 = 600 exp, so 3000 is well past it.
  record().userExp = 3000;
  UIPassForm* form = OpenPass();
  ASSERT_NE(form, nullptr);
  Item& fifth = form->freeItems()[4];
  EXPECT_TRUE(Shown(fifth.cardBg));
  // A card reward may come without a gem icon, so null is passed on and counts as not shown.
  EXPECT_FALSE(Shown(fifth.gemIcon ? &fifth.gemIcon->gameObject() : nullptr));
  EXPECT_EQ(fifth.rewardNum->text(), "X2");
  // Copied by value; a reference would change with the claim and the comparison below would always
  // hold.
  const auto before = record().CollectedCardSkills.at(11);
  // Taken before the tap, so the check at the end compares with the records in use at that time
  // and does not assume 0.
  const int recordsInUse = Platform::Framework::ReferencePool::GetInfo<UIItemsFlyParam>().usingCount;
  Tap(fifth.button);
  const auto after = record().CollectedCardSkills.at(11);
  EXPECT_EQ(after.Item3, before.Item3 + 2);
  EXPECT_EQ(after.Item1, before.Item1) << "the card keeps its flag";
  EXPECT_EQ(after.Item2, before.Item2);
  auto* fly = dynamic_cast<UIItemsFlyForm*>(UIExtension::GetUIForm(*GameEntry::UI, EnumUIForm::UIItemsFlyForm));
  ASSERT_NE(fly, nullptr);
  ASSERT_NE(fly->uIItemsFlyParam, nullptr);
  EXPECT_EQ(fly->uIItemsFlyParam->FlyItemType, ItemType::COMMONCARD);
  // The flight shows one card although two were granted: the count in the record and the number
  // that flies are separate values.
  EXPECT_EQ(fly->uIItemsFlyParam->ItemCount, 1);
  // Lets the flight run to its end, where its form closes and its record is returned.
  game.RunFrames(120);
  EXPECT_FALSE(IsOpen(EnumUIForm::UIItemsFlyForm));
  EXPECT_EQ(Platform::Framework::ReferencePool::GetInfo<UIItemsFlyParam>().usingCount, recordsInUse)
      << "the fly's record went back to the pool";
}

TEST_F(PassFormTest, TheTabsShowOnePanelAtATime) {
  UIPassForm* form = OpenPass();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(Shown(form->rewardInfo()));
  EXPECT_FALSE(Shown(form->taskInfo()));
  ASSERT_TRUE(game.Click(form->taskToggle()->gameObject()));
  game.RunFrames(1);
  EXPECT_TRUE(Shown(form->taskInfo()));
  EXPECT_FALSE(Shown(form->rewardInfo()));
  // Choosing one tab has to switch the other toggle off, so that panel and toggle agree.
  EXPECT_FALSE(form->rewardToggle()->isOn());
  // Left on the tasks tab on purpose, to show that the choice does not carry over to the next
  // opening.
  Reopen(form);
  EXPECT_TRUE(Shown(form->rewardInfo())) << "each opening starts on the rewards";
  EXPECT_TRUE(form->rewardToggle()->isOn());
}

// A pass whose levels need no exp, and bless levels that need none.
class PassFormWithoutExpTest : public PassFormTest {
 protected:
  // Boots the game with a Pass table of two levels with Exp 0 in place of the shipped 30. The
  // package goes through PassFormTest's inherited constructor, so it is in place before the game
  // starts.
  PassFormWithoutExpTest()
      : PassFormTest(PackageWith({{"Pass", "\t1\t0\t1_1000_5\t1_1001_1\n\t2\t0\t1_1000_5\t1_1001_1\n"}})) {}
};

TEST_F(PassFormWithoutExpTest, AnExpBarOfNoTotalReadsEmptyAndTheLayoutMismatchIsLogged) {
  UIPassForm* form = OpenPass();
  ASSERT_NE(form, nullptr);
  // 0 exp over a total of 0 would not be a number, so the bar has to fall back to empty.
  EXPECT_FLOAT_EQ(form->expFill()->fillAmount(), 0.0f);
  EXPECT_FALSE(std::isnan(form->expFill()->fillAmount()));
  EXPECT_TRUE(game.log().Contains(LogLevel::Error, "2 pass levels"));
  // The layout has more bar points than this table has levels. Point 3 is the first without one
  // and is reported rather than looked up.
  EXPECT_TRUE(game.log().Contains(LogLevel::Error, "bar point 3 has no pass level"));
  // The threshold is 0 and the player has 0 exp; since equal exp is enough, the level is reached
  // at once.
  EXPECT_TRUE(form->freeItems()[0].button->interactable()) << "a level of no exp is reached at once";
}

}  // namespace
}  // namespace Corvel
