// The seven-day login popup on its shipped template in the booted game: the order in which days
// unlock, what each half of a day cell shows in each state, the free and video claims (with an
// ad ticket and with the stand-in video), and a video that must not grant twice.
#include <gtest/gtest.h>

#include "data/modules/RewardTriple.h"
#include "platform/framework/ReferencePool.h"
#include "platform/services/PublisherLibraryStandIn.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/meta/sevendays/UIRewardItemCell.h"
#include "screens/meta/sevendays/UISevenDaysCell.h"
#include "screens/meta/sevendays/UISevenDaysLoginForm.h"
#include "shell/events/ItemUIChangeEventArgs.h"
#include "shell/events/ItemUIChangeEventArgs2.h"
#include "shell/events/RefreshBattlePrepareFormRedPointEventArgs.h"
#include "shell/events/WatchAdSucceedEventArgs.h"
#include "shell/forms/UIItemsFlyForm.h"
#include "shell/forms/UISevenDaysLoginParam.h"
#include "shell/entry/GameEntry.h"
#include "shell/forms/UIExtension.h"
#include "tests/screens/meta/MetaScreensRig.h"

namespace Corvel {
namespace {

using Platform::LogLevel;
using Platform::PublisherLibraryStandIn;
using Testing::MetaScreensRig;
using Day = Data::ValueTuple<int, int>;

// In a Day pair, Item1 is the free half and Item2 the video half. Day{X, C} therefore reads as the
// free reward claimed and the video reward still open.
constexpr int L = UISevenDaysCell::Locked, C = UISevenDaysCell::Claimable, X = UISevenDaysCell::Claimed;

class SevenDaysLogin : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(rig.Booted()); }

  // Each opening needs a new parameter: the form gives the one it received back to the pool, and
  // without any it builds no cells. Both auto-popup flags are off, as when a player opens the
  // popup by hand.
  UISevenDaysLoginForm* OpenPopup() {
    auto* param = UISevenDaysLoginParam::Create(false, false);
    return rig.Open<UISevenDaysLoginForm>(EnumUIForm::UISevenDaysLoginForm, param);
  }
  // Days count from 1 and the cells from 0. A day outside the built cells gives null.
  UISevenDaysCell* CellOf(UISevenDaysLoginForm* form, int day) {
    auto cells = form->Cells();
    return day >= 1 && day <= static_cast<int>(cells.size()) ? cells[static_cast<size_t>(day - 1)] : nullptr;
  }
  // A null object counts as not shown, so an absent icon or mask reads the same as a hidden one.
  static bool Shown(const Platform::GameObject* object) { return object != nullptr && object->activeSelf(); }
  // A reference into the live record, so every check sees the current state without fetching it
  // again. Day n is at index n - 1. What was stored is read separately through SavedRecord.
  std::vector<Day>& Days() { return rig.player().userData.sevenDaysRewardInfo; }

  MetaScreensRig rig;
};

TEST_F(SevenDaysLogin, TheFirstOpeningUnlocksDayOneMarksThePopupAndSaves) {
  auto* param = UISevenDaysLoginParam::Create(true, true);
  auto* form = rig.Open<UISevenDaysLoginForm>(EnumUIForm::UISevenDaysLoginForm, param);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isGameStartAutoPopup);
  EXPECT_TRUE(form->isAutoPopup);
  // The parameter went back to the pool: the next one handed out is the same record.
  EXPECT_EQ(UISevenDaysLoginParam::Create(false, false), param);

  // The count is asserted first because the loop below dereferences the cells of days 2 to 7
  // without checking them.
  ASSERT_EQ(form->Cells().size(), 7u);
  EXPECT_EQ(Days()[0], (Day{C, C}));
  // One copy of the saved record is used for both checks, showing that the popup mark and the
  // unlocked day were both stored by the opening itself.
  const Data::UserData saved = rig.SavedRecord();
  EXPECT_TRUE(saved.hasDailyLoginPopup);
  EXPECT_EQ(saved.sevenDaysRewardInfo[0], (Day{C, C}));
  EXPECT_TRUE(rig.game().log().Contains(LogLevel::Info, "DailyLogin:1"));

  UISevenDaysCell* first = CellOf(form, 1);
  EXPECT_TRUE(first->normalRewardBtn()->interactable());
  EXPECT_TRUE(first->adRewardBtn()->interactable());
  EXPECT_TRUE(Shown(first->bgFrame()));
  EXPECT_FALSE(Shown(first->dayMask()));
  // A locked day differs from a claimed one: its buttons are off and it has no frame, but no mask
  // either. Masks therefore stand for claimed rewards only.
  for (int day = 2; day <= 7; ++day) {
    UISevenDaysCell* cell = CellOf(form, day);
    SCOPED_TRACE(day);
    EXPECT_FALSE(cell->normalRewardBtn()->interactable());
    EXPECT_FALSE(cell->adRewardBtn()->interactable());
    EXPECT_FALSE(Shown(cell->bgFrame()));
    EXPECT_FALSE(Shown(cell->normalMask()) || Shown(cell->adMask()) || Shown(cell->dayMask()));
  }
  EXPECT_EQ(rig.Child(form->gameObject(), "popup_bg/titleBg/seven_days_title_text")->GetComponent<Platform::Text>()->text(),
            "7-Day Login");
}

// The form still opens in this case. Day one staying locked shows that the unlock, too, is skipped
// when the parameter is absent.
TEST_F(SevenDaysLogin, WithoutItsParameterThePopupLogsAndBuildsNoCell) {
  auto* form = rig.Open<UISevenDaysLoginForm>(EnumUIForm::UISevenDaysLoginForm);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(rig.game().log().Contains(LogLevel::Error, "UISevenDaysLoginParam is null"));
  EXPECT_TRUE(form->Cells().empty());
  EXPECT_EQ(Days()[0], (Day{L, L}));
}

TEST_F(SevenDaysLogin, ClaimingTheFreeRewardMasksItsHalfAndTheDayButKeepsTheFrame) {
  auto* form = OpenPopup();
  // The coin count is converted to a whole number before and after the claim, so the difference is
  // compared exactly.
  const std::int64_t coinsBefore = static_cast<std::int64_t>(rig.player().userData.coinNum);
  rig.Record(ItemUIChangeEventArgs2::EventId());
  ASSERT_TRUE(rig.Click(CellOf(form, 1)->gameObject(), "normal_reward_bg/normal_reward_btn"));
  // Day 1's free reward is 500 coins (DailyLogin table).
  EXPECT_EQ(static_cast<std::int64_t>(rig.player().userData.coinNum), coinsBefore + 500);
  // Only the free half may change. The saved record is compared right after the click, before any
  // frame has run, so the claim must be stored at once.
  EXPECT_EQ(Days()[0], (Day{X, C}));
  EXPECT_EQ(rig.SavedRecord().sevenDaysRewardInfo[0], (Day{X, C}));
  UISevenDaysCell* cell = CellOf(form, 1);
  EXPECT_TRUE(Shown(cell->normalMask()));
  // The day mask appears as soon as the free half is claimed, even though the video half is still
  // open and its button still works.
  EXPECT_TRUE(Shown(cell->dayMask()));
  EXPECT_TRUE(Shown(cell->bgFrame()));
  EXPECT_FALSE(cell->normalRewardBtn()->interactable());
  EXPECT_TRUE(cell->adRewardBtn()->interactable());
  EXPECT_TRUE(rig.game().log().Contains(LogLevel::Info, "DailyLoginReward:1"));
  // The coin counter fly: its first step at once, then one per landing piece up to the balance.
  ASSERT_TRUE(rig.LandFlies());
  EXPECT_EQ(rig.Count(ItemUIChangeEventArgs2::EventId()), 1 + 6);
}

TEST_F(SevenDaysLogin, EachDayChangeUnlocksTheNextDayAndTheRewardsWaitInAnyOrder) {
  // This opening unlocks day 1. The three calls below then unlock days 2, 3 and 4, which is why
  // day 5 must still be locked afterwards.
  OpenPopup();
  rig.Close(EnumUIForm::UISevenDaysLoginForm);
  rig.RunFrames(2);
  for (int change = 0; change < 3; ++change) rig.player().UnlockNextSevenDaysLoginReward();
  EXPECT_EQ(Days()[1], (Day{C, C}));
  EXPECT_EQ(Days()[3], (Day{C, C}));
  EXPECT_EQ(Days()[4], (Day{L, L}));

  auto* form = OpenPopup();
  // With tickets in hand each video claim is paid within the click, so the loop needs no waiting.
  // Ten tickets are more than the four claims use.
  rig.player().userData.ticketSkipAd = 10;
  // The days are taken out of order, and in each the video half goes before the free half, so
  // neither an earlier day nor the other half may be a condition for claiming.
  for (int day : {4, 2, 3, 1}) {
    ASSERT_TRUE(rig.Click(CellOf(form, day)->gameObject(), "ad_reward_bg/ad_reward_btn")) << day;
    ASSERT_TRUE(rig.Click(CellOf(form, day)->gameObject(), "normal_reward_bg/normal_reward_btn")) << day;
  }
  for (int day = 1; day <= 4; ++day) EXPECT_EQ(Days()[static_cast<size_t>(day - 1)], (Day{X, X})) << day;

  // Only days 5, 6 and 7 are still locked, so seven of the ten calls find nothing left to unlock.
  // They must leave day 7 claimable and must not run past the end of the week.
  for (int change = 0; change < 10; ++change) rig.player().UnlockNextSevenDaysLoginReward();
  EXPECT_EQ(Days()[6], (Day{C, C}));
  // Days 5 to 7 are unlocked but unclaimed, which must not count as finished.
  EXPECT_FALSE(rig.player().CheckAllLoginRewardClaimed());
}

TEST_F(SevenDaysLogin, TheVideoHalfShowsTheTicketIconWhileTicketsLastAndTheVideoIconAfter) {
  // Set before the popup opens, because the cell picks its icon from the ticket count while it is
  // being built.
  rig.player().userData.ticketSkipAd = 1;
  auto* form = OpenPopup();
  UISevenDaysCell* cell = CellOf(form, 1);
  EXPECT_TRUE(Shown(cell->adTicketIcon()));
  EXPECT_FALSE(Shown(cell->adIcon()));
  // The last ticket spent somewhere else: the cell follows the ticket event.
  rig.player().AddTicketSkipAd(-1, true);
  // The cell redraws in answer to an event, so a frame has to pass before its icons are read.
  rig.RunFrames(1);
  EXPECT_FALSE(Shown(cell->adTicketIcon()));
  EXPECT_TRUE(Shown(cell->adIcon()));
  EXPECT_FALSE(Shown(CellOf(form, 2)->adIcon()));  // locked days show neither
}

TEST_F(SevenDaysLogin, AVideoClaimPaidWithATicketGrantsAtOnceAndSaves) {
  rig.player().userData.ticketSkipAd = 1;
  auto* form = OpenPopup();
  rig.Record(WatchAdSucceedEventArgs::EventId());
  // The gem count is copied before the click, as the record itself changes during it.
  const int gemsBefore = rig.player().userData.gem;
  ASSERT_TRUE(rig.Click(CellOf(form, 1)->gameObject(), "ad_reward_bg/ad_reward_btn"));
  // Day 1's video reward is 20 gems.
  EXPECT_EQ(rig.player().userData.gem, gemsBefore + 20);
  EXPECT_EQ(rig.player().userData.ticketSkipAd, 0);
  // The mirror image of a free claim: the video half is claimed and the free half stays open.
  EXPECT_EQ(Days()[0], (Day{C, X}));
  EXPECT_EQ(rig.SavedRecord().sevenDaysRewardInfo[0], (Day{C, X}));
  EXPECT_TRUE(rig.game().log().Contains(LogLevel::Info, "AdTicket:rv_seven_days_1"));
  EXPECT_TRUE(rig.game().log().Contains(LogLevel::Info, "DailyLoginAdReward:1"));
  // The reward is checked above without any frame passing, but the success event is counted only
  // after one. A claim paid with a ticket must announce itself exactly once, although no video was
  // played.
  rig.RunFrames(1);
  EXPECT_EQ(rig.Count(WatchAdSucceedEventArgs::EventId()), 1);
}

TEST_F(SevenDaysLogin, AVideoGrantsWhenItEndsAndAFailedOneLeavesTheRewardClaimable) {
  auto& library = PublisherLibraryStandIn::Instance();
  auto* form = OpenPopup();
  // The outcome is set per placement name, which ends in the day number, so only the video of day
  // 1 is affected. CloseOnly ends the video without a reward.
  library.SetRewardedOutcome("rv_seven_days_1", PublisherLibraryStandIn::RewardedOutcome::CloseOnly);
  ASSERT_TRUE(rig.Click(CellOf(form, 1)->gameObject(), "ad_reward_bg/ad_reward_btn"));
  // Long enough for the failed video to finish, so the unchanged pair means that nothing was
  // granted and not merely that nothing has happened yet.
  rig.RunFrames(30);
  EXPECT_EQ(Days()[0], (Day{C, C}));

  library.SetRewardedOutcome("rv_seven_days_1", PublisherLibraryStandIn::RewardedOutcome::RewardThenClose);
  const int gemsBefore = rig.player().userData.gem;
  ASSERT_TRUE(rig.Click(CellOf(form, 1)->gameObject(), "ad_reward_bg/ad_reward_btn"));
  EXPECT_EQ(Days()[0], (Day{C, C}));  // nothing before the video ends
  // Waits for the state change itself rather than for a fixed number of frames, so the test does
  // not depend on the exact length of the video.
  ASSERT_TRUE(rig.game().RunUntil([&] { return Days()[0].Item2 == X; }, 60));
  EXPECT_EQ(rig.player().userData.gem, gemsBefore + 20);
  // Two calls show that the second click really asked for a new video after the failed one.
  EXPECT_EQ(library.CallCount("showReward"), 2);
}

TEST_F(SevenDaysLogin, AVideoThatEndsAfterTheDayWasClaimedAnotherWayGrantsNothingMore) {
  auto* form = OpenPopup();
  ASSERT_TRUE(rig.Click(CellOf(form, 1)->gameObject(), "ad_reward_bg/ad_reward_btn"));  // a video starts
  // Before it ends, a ticket claims the same half, and the popup is rebuilt.
  rig.player().userData.ticketSkipAd = 1;
  // A ticket is now available, so this click grants at once while the first video is still
  // running.
  ASSERT_TRUE(rig.Click(CellOf(form, 1)->gameObject(), "ad_reward_bg/ad_reward_btn"));
  // Read after the ticket has paid its reward, so any further gems from the video would show up as
  // a difference below.
  const int gemsAfterTicket = rig.player().userData.gem;
  rig.Close(EnumUIForm::UISevenDaysLoginForm);
  rig.RunFrames(1);
  form = OpenPopup();
  // Gives the first video time to end against the rebuilt popup.
  rig.RunFrames(40);
  EXPECT_EQ(rig.player().userData.gem, gemsAfterTicket);
  EXPECT_EQ(Days()[0], (Day{C, X}));
  // The warning proves that the video did end and its reward was refused. Without this check the
  // test would also pass if the video had never finished.
  EXPECT_TRUE(rig.game().log().Contains(LogLevel::Warning, "no longer claimable"));
}

TEST_F(SevenDaysLogin, AVideoEndingAfterThePopupWasRebuiltStillGrantsItsDay) {
  auto* form = OpenPopup();
  ASSERT_TRUE(rig.Click(CellOf(form, 1)->gameObject(), "ad_reward_bg/ad_reward_btn"));
  // The cell that started the video goes away with its popup, so the reward has to be tied to the
  // day and not to that cell.
  rig.Close(EnumUIForm::UISevenDaysLoginForm);
  rig.RunFrames(1);
  form = OpenPopup();
  ASSERT_TRUE(rig.game().RunUntil([&] { return Days()[0].Item2 == X; }, 60));
  rig.RunFrames(1);
  // The cell is looked up in the new form, which must show the claim although it was built before
  // the video ended.
  EXPECT_FALSE(CellOf(form, 1)->adRewardBtn()->interactable());
}

TEST_F(SevenDaysLogin, ClosingAsksTheBattlePageToRecomputeItsRedPoints) {
  auto* form = OpenPopup();
  // Recording begins after the opening, so only events caused by the closing are counted.
  rig.Record(RefreshBattlePrepareFormRedPointEventArgs::EventId());
  ASSERT_TRUE(rig.Click(form->gameObject(), "popup_bg/close_btn"));
  ASSERT_TRUE(rig.game().RunUntil([&] { return !rig.IsOpen(EnumUIForm::UISevenDaysLoginForm); }, 60));
  rig.RunFrames(1);
  EXPECT_EQ(rig.Count(RefreshBattlePrepareFormRedPointEventArgs::EventId()), 1);
}

// One reward together with the changes it should cause. The four numbers are differences from the
// state before the grant, not totals.
struct GrantCase {
  const char* name;
  Data::RewardTriple reward;
  int coins, gems, card11Copies, card19Copies;
  ItemType fly;
  bool contentError;
};

// Combines the popup fixture, with its booted rig, and the parameter source, so each case starts
// from a newly booted game.
class SevenDaysGrant : public SevenDaysLogin, public ::testing::WithParamInterface<GrantCase> {};

// Calls GrantReward directly, with no popup open, so granting and flying are checked apart from
// the claim rules.
TEST_P(SevenDaysGrant, GrantsItsKindAndFliesIt) {
  const GrantCase& c = GetParam();
  // This refers to the live record, so the values from before the grant must be copied into locals
  // first.
  Data::UserData& record = rig.player().userData;
  const auto coins = static_cast<std::int64_t>(record.coinNum);
  const int gems = record.gem;
  // The collection is looked up by card number, and Item3 is the number of copies owned.
  const int copies11 = record.CollectedCardSkills[11].Item3, copies19 = record.CollectedCardSkills[19].Item3;
  UISevenDaysCell::GrantReward(c.reward, 3);
  EXPECT_EQ(static_cast<std::int64_t>(record.coinNum), coins + c.coins);
  EXPECT_EQ(record.gem, gems + c.gems);
  EXPECT_EQ(record.CollectedCardSkills[11].Item3, copies11 + c.card11Copies);
  EXPECT_EQ(record.CollectedCardSkills[19].Item3, copies19 + c.card19Copies);
  // Compared against the flag rather than simply expected, so the cases without an error also
  // check that the line is absent.
  EXPECT_EQ(rig.game().log().Contains(LogLevel::Error, "MyError: 7日签到数据表发生更改"), c.contentError);
  // The flight form can be found only after a frame has run.
  rig.RunFrames(1);
  auto* fly = dynamic_cast<UIItemsFlyForm*>(UIExtension::GetUIForm(*GameEntry::UI, EnumUIForm::UIItemsFlyForm));
  ASSERT_NE(fly, nullptr);
  EXPECT_EQ(fly->uIItemsFlyParam->FlyItemType, c.fly);
}

// The triples read as kind, item and amount. In the first case kind 1 with item 1000 is coins, and
// 2000.7 must be granted as 2000, the fraction dropped. With kind 2 the item is a card number:
// card 5 changes neither tracked count, logs the error and still flies as a common card.
INSTANTIATE_TEST_SUITE_P(
    Rewards, SevenDaysGrant,
    ::testing::Values(GrantCase{"Coins", {1, 1000, 2000.7f}, 2000, 0, 0, 0, ItemType::COIN, false},
                      GrantCase{"Gems", {1, 1001, 40}, 0, 40, 0, 0, ItemType::GEM, false},
                      GrantCase{"CommonCard", {2, 11, 3}, 0, 0, 3, 0, ItemType::COMMONCARD, false},
                      GrantCase{"EpicCard", {2, 19, 2}, 0, 0, 0, 2, ItemType::EPICCARD, false},
                      GrantCase{"OtherCardIsGrantedAndLogged", {2, 5, 1}, 0, 0, 0, 0, ItemType::COMMONCARD, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SevenDaysLogin, ARewardViewShowsCurrenciesAndCardsAsTheTablesWriteThem) {
  auto* form = OpenPopup();
  // Day 3's free reward is 3 copies of card 11; its video reward 30 gems; day 6's free 5,000 coins.
  auto viewOf = [&](int day, const char* half) {
    // The reward view has the same name under both halves of a cell, so the half must be part of
    // the path.
    return rig.Child(CellOf(form, day)->gameObject(), std::string(half) + "/rewards/UIRewardItemCell")
        ->GetComponent<UIRewardItemCell>();
  };
  UIRewardItemCell* card = viewOf(3, "normal_reward_bg");
  // The view holds both a card picture and a currency icon, and a card reward must show the first
  // and hide the second.
  EXPECT_TRUE(card->cardImg()->gameObject().activeSelf());
  EXPECT_FALSE(card->iconImg()->gameObject().activeSelf());
  EXPECT_EQ(card->rewardNumText()->text(), "X3");
  UIRewardItemCell* gems = viewOf(3, "ad_reward_bg");
  EXPECT_TRUE(gems->iconImg()->gameObject().activeSelf());
  EXPECT_EQ(gems->rewardNumText()->text(), "X30");
  // Amounts from a thousand up are shortened, so 5000 reads X5K, while 500 is written out as X500.
  EXPECT_EQ(viewOf(6, "normal_reward_bg")->rewardNumText()->text(), "X5K");
  EXPECT_EQ(viewOf(1, "normal_reward_bg")->rewardNumText()->text(), "X500");
  UIRewardItemCell* probe = viewOf(2, "normal_reward_bg");
  // Configures a view that the popup has already filled, so the new amount must replace the old
  // one. 2500 is not a whole number of thousands and keeps its decimal.
  probe->ConfigureCell({1, 1000, 2500});
  EXPECT_EQ(probe->rewardNumText()->text(), "X2.5K");
}

}  // namespace
}  // namespace Corvel
