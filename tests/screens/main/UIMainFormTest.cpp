// The main form on its shipped template in the booted game: page toggles with locks and red
// points, the lock banner, the counters and their animated counts, titles, and the battle-state
// round trip back to the page the battle started from.
#include <gtest/gtest.h>

#include "battle/control/LevelControl.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Toggle.h"
#include "shell/events/BattleCoinChangeEventArgs.h"
#include "shell/events/BattleFoodChangeEventArgs.h"
#include "shell/events/BattleStateChangedEventArgs.h"
#include "shell/events/DungeonBattleLevelTitleChangeEventArgs.h"
#include "shell/events/HideGuidePrintFingerEventArgs.h"
#include "shell/events/ItemUIChangeEventArgs.h"
#include "shell/events/ItemUIChangeEventArgs2.h"
#include "shell/events/MainFormAwardIconChangeEventArgs.h"
#include "shell/events/MainFormTitleChangeEventArgs.h"
#include "shell/events/MainFormTogglesEventArgs.h"
#include "shell/events/MainLineBattleLevelTitleChangeEventArgs.h"
#include "shell/events/PlayerCoinChangeEventArgs.h"
#include "shell/events/PlayerRedBottleChangeEventArgs.h"
#include "shell/events/ShowGuidePrintFingerEventArgs.h"
#include "shell/forms/UIExtension.h"
#include "tests/screens/main/MainScreensRig.h"

namespace Corvel {
namespace {

using Data::EnumFunction;
using Data::GuideStep;
using Platform::LogLevel;
using Testing::MainScreensRig;
using Type = MainFormToggleType;

// Fires battle-state, currency and title events at the main form or clicks its page toggles, then
// checks widgets, taped events and the record. The rig has already opened the form for a new
// player, so each test starts on the battle page with no battle fought. The helpers look the form
// up on every call and so follow a reopened one, but toggle dereferences it and needs the form to
// be open. Record fields and level types are written before the event that makes the form read
// them.
class MainFormTest : public ::testing::Test {
 protected:
  UIMainForm* main() { return MainScreensRig::Main(); }
  MainFormPageToggle& toggle(Type type) { return main()->PageToggle(type); }
  // Announces a change of state without playing a battle. Whatever the form reads besides the two
  // states must be set by the test beforehand.
  void StateChange(BattleState before, BattleState after) {
    screens.Fire(BattleStateChangedEventArgs::Create(before, after));
  }

  MainScreensRig screens;
};

TEST_F(MainFormTest, OpensOnTheBattlePageWithItsLocksCountersAndRedPoints) {
  ASSERT_NE(main(), nullptr);
  // The opening done by the rig counts as the first play.
  EXPECT_EQ(screens.user().totalPlayNum, 1);
  EXPECT_TRUE(toggle(Type::Battle).toggle->isOn());
  // The icon of the page that is on sits 14.5 higher; the others rest at 0.
  EXPECT_EQ(toggle(Type::Battle).icon->localPosition().y, 14.5f);
  EXPECT_EQ(toggle(Type::Shop).icon->localPosition().y, 0.0f);
  EXPECT_NE(MainScreensRig::Prepare(), nullptr) << "the battle page opens with the form";
  // A new player has fought no battle and is in episode 1: three pages locked, the shop open.
  for (Type type : {Type::Upgrade, Type::cardSkill, Type::Dungeon}) {
    EXPECT_TRUE(toggle(type).unlockMask->activeSelf()) << static_cast<int>(type);
    EXPECT_FALSE(toggle(type).toggle->interactable()) << static_cast<int>(type);
  }
  EXPECT_FALSE(toggle(Type::Shop).unlockMask->activeSelf());
  EXPECT_TRUE(toggle(Type::Shop).redPoint->activeSelf()) << "a new record has a free shop offer";
  EXPECT_EQ(MainScreensRig::TextOf(main(), "coin_num"), "0");
  EXPECT_EQ(MainScreensRig::TextOf(main(), "key_num"), "1");
  EXPECT_EQ(MainScreensRig::TextOf(main(), "single_title"), "Battle");
  EXPECT_FALSE(MainScreensRig::Shown(main(), "double_titles"));
  // Checked last, so it covers the whole opening of the form and the battle page.
  EXPECT_EQ(screens.log().Count(LogLevel::Error), 0);
}

// One row of progress and the locks expected from it: battles fought, highest episode reached,
// then the three pages.
struct LockCase {
  int battles;
  int highestEpisode;
  bool upgradeLocked, cardLocked, dungeonLocked;
};

TEST_F(MainFormTest, LocksFollowProgressAtEveryBattleStateChange) {
  // The rows run from all locked to all open, because an unlock seen once stays in the record and
  // would spoil a later row that expects a lock. The last two differ only in the episode: five
  // battles alone do not open the dungeon.
  const LockCase cases[] = {{0, 1, true, true, true},
                            {2, 1, false, true, true},
                            {5, 1, false, false, true},
                            {5, 2, false, false, false}};
  for (const LockCase& c : cases) {
    screens.user().battleCountNum = c.battles;
    screens.user().currentHighestEpisode = c.highestEpisode;
    // The record writes above change nothing on screen by themselves; the form works out its locks
    // again on this event.
    StateChange(BattleState::Battling, BattleState::Settlement);
    const std::string where = "battles " + std::to_string(c.battles) + ", episode " + std::to_string(c.highestEpisode);
    EXPECT_EQ(toggle(Type::Upgrade).unlockMask->activeSelf(), c.upgradeLocked) << where;
    EXPECT_EQ(toggle(Type::cardSkill).unlockMask->activeSelf(), c.cardLocked) << where;
    EXPECT_EQ(toggle(Type::Dungeon).unlockMask->activeSelf(), c.dungeonLocked) << where;
    EXPECT_EQ(toggle(Type::Dungeon).toggle->interactable(), !c.dungeonLocked) << where;
    EXPECT_EQ(screens.user().unlockFunctionInfo[EnumFunction::Upgrade_Unlock], !c.upgradeLocked) << where;
    EXPECT_FALSE(toggle(Type::Dungeon).redPoint->activeSelf()) << "the dungeon red point never lights";
  }
  // Once seen unlocked, a function stays marked so.
  screens.user().battleCountNum = 0;
  // With 0 battles the card page would count as locked, yet the mark set in the earlier rounds is
  // kept.
  StateChange(BattleState::Battling, BattleState::Settlement);
  EXPECT_TRUE(screens.user().unlockFunctionInfo[EnumFunction::Card_Unlock]);
}

TEST_F(MainFormTest, LockBannerShowsItsUnlockValueAndIgnoresTapsUntilItHides) {
  screens.user().currentHighestEpisode = 1;
  ASSERT_TRUE(screens.Click(toggle(Type::Upgrade).lockButton));
  EXPECT_TRUE(main()->IsLockTipsShown());
  EXPECT_EQ(MainScreensRig::TextOf(main(), "fullTipsText"), "Opens after 2 battles");
  // Leaves the banner up for the second tap, which is accepted as a click but must not replace the
  // text.
  screens.RunFrames(25);
  ASSERT_TRUE(screens.Click(toggle(Type::cardSkill).lockButton));
  EXPECT_EQ(MainScreensRig::TextOf(main(), "fullTipsText"), "Opens after 2 battles") << "a second tap changes nothing";
  // 25 and 52 frames of 0.02 s make the 1.54 s, counted from the first tap because the ignored one
  // changes nothing.
  screens.RunFrames(52);  // 1.54 s after the first tap
  EXPECT_FALSE(main()->IsLockTipsShown());
  ASSERT_TRUE(screens.Click(toggle(Type::cardSkill).lockButton));
  EXPECT_EQ(MainScreensRig::TextOf(main(), "fullTipsText"), "Opens after 5 battles") << "the same word, its own value";
  // 80 frames are 1.6 s, long enough for the banner to hide; a tap before that would be ignored.
  screens.RunFrames(80);
  ASSERT_TRUE(screens.Click(toggle(Type::Dungeon).lockButton));
  EXPECT_EQ(MainScreensRig::TextOf(main(), "fullTipsText"), "Dungeons open at episode 2");
}

TEST_F(MainFormTest, PageTogglesAnnounceTheirPageAndTheBattlePageComesBack) {
  // Taped from here on, so the announcement made while the form opened is not in the list.
  screens.Tape<MainFormTogglesEventArgs>("Toggles");
  ASSERT_TRUE(screens.Click(toggle(Type::Shop).toggle));
  screens.RunFrames(2);
  // Switching the shop on also switches the battle page off, but only the page that goes on is
  // announced.
  EXPECT_EQ(screens.Taped("Toggles"), std::vector<std::string>{"Toggles 5"});
  EXPECT_EQ(MainScreensRig::Prepare(), nullptr) << "the battle page closes when another page is announced";
  EXPECT_FALSE(toggle(Type::Shop).redPoint->activeSelf()) << "hidden while its page is on";
  EXPECT_EQ(toggle(Type::Shop).icon->localPosition().y, 14.5f);
  EXPECT_EQ(toggle(Type::Battle).icon->localPosition().y, 0.0f);
  EXPECT_NE(UIExtension::GetUIForm(*GameEntry::UI, EnumUIForm::UIShopForm), nullptr) << "the shop page opens";

  ASSERT_TRUE(screens.Click(toggle(Type::Battle).toggle));
  screens.RunFrames(2);
  // The tape keeps growing, so the second click adds one entry behind the first.
  EXPECT_EQ(screens.Taped("Toggles"), (std::vector<std::string>{"Toggles 5", "Toggles 3"}));
  EXPECT_NE(MainScreensRig::Prepare(), nullptr);
  EXPECT_TRUE(toggle(Type::Shop).redPoint->activeSelf()) << "recomputed when its page goes off";
  EXPECT_EQ(screens.log().Count(LogLevel::Error), 0);
}

TEST_F(MainFormTest, CoinTextsFollowTheFormatOfEachUpdate) {
  // A fraction makes the two formats differ: the icon event shows 12, the coin change 12.5.
  screens.user().coinNum = BIorF(12.5f);
  screens.Fire(MainFormAwardIconChangeEventArgs::Create(Type::Battle, "", "icon_jinbi", ""));
  EXPECT_EQ(MainScreensRig::TextOf(main(), "coin_num"), "12") << "page icon event: the whole part";
  screens.Fire(PlayerCoinChangeEventArgs::Create());
  EXPECT_EQ(MainScreensRig::TextOf(main(), "coin_num"), "12.5") << "coin change: two decimals below 10, one below 100";

  screens.user().redBottleNum = 1234;
  // Coins and potions share the first counter, so the potion event overwrites the coin text.
  screens.Fire(PlayerRedBottleChangeEventArgs::Create(0, 1234));
  EXPECT_EQ(MainScreensRig::TextOf(main(), "coin_num"), "1.23k") << "potions show in slot 1 whatever it holds";

  // The record changes without an event, so the counter stays at 0 until a gem step arrives. That
  // step carries 0 and 5, and the text still becomes 77.
  screens.user().gem = 77;
  screens.Fire(ItemUIChangeEventArgs::Create(0, 5, false, false, ItemType::COIN));
  EXPECT_EQ(MainScreensRig::TextOf(main(), "gem_num"), "0") << "a coin step changes nothing";
  screens.Fire(ItemUIChangeEventArgs::Create(0, 5, false, false, ItemType::GEM));
  EXPECT_EQ(MainScreensRig::TextOf(main(), "gem_num"), "77") << "gems come from the record, not the event";
  // Food has no counter in this event, so it ends in the log as an error.
  screens.Fire(ItemUIChangeEventArgs::Create(0, 5, false, false, ItemType::Food));
  EXPECT_TRUE(screens.log().Contains(LogLevel::Error, "错误的物品类型"));
}

TEST_F(MainFormTest, AnimatedCountsKeepTheOldBalanceOnScreenUntilTheLastLanding) {
  // The first flag marks the start of a count and the second its end. The start swaps the counter
  // for its animated twin, which shows the balance from before the award, here 100.
  screens.Fire(ItemUIChangeEventArgs2::Create(BIorF(100), BIorF(0), true, false, ItemType::COIN));
  EXPECT_FALSE(MainScreensRig::Shown(main(), "coin"));
  EXPECT_TRUE(MainScreensRig::Shown(main(), "coin_anim"));
  EXPECT_EQ(MainScreensRig::TextOf(main(), "coin_anim_num"), "100");
  screens.Fire(ItemUIChangeEventArgs2::Create(BIorF(100), BIorF(134), false, false, ItemType::COIN));
  EXPECT_EQ(MainScreensRig::TextOf(main(), "coin_anim_num"), "100") << "steps between leave the screen alone";
  // The final step swaps the widgets back, whatever the steps between carried.
  screens.Fire(ItemUIChangeEventArgs2::Create(BIorF(134), BIorF(300), false, true, ItemType::COIN));
  EXPECT_TRUE(MainScreensRig::Shown(main(), "coin"));
  EXPECT_FALSE(MainScreensRig::Shown(main(), "coin_anim"));

  // Potions use the same place as coins, so their count hides the coin counter too.
  screens.Fire(ItemUIChangeEventArgs2::Create(BIorF(5), BIorF(0), true, false, ItemType::REDBOTTLE));
  EXPECT_TRUE(MainScreensRig::Shown(main(), "red_bottle_anim"));
  EXPECT_FALSE(MainScreensRig::Shown(main(), "coin"));
  screens.Fire(ItemUIChangeEventArgs2::Create(BIorF(5), BIorF(9), false, true, ItemType::REDBOTTLE));
  EXPECT_FALSE(MainScreensRig::Shown(main(), "red_bottle_anim"));

  screens.Fire(ItemUIChangeEventArgs2::Create(BIorF(0), BIorF(0), true, false, ItemType::GEM));
  EXPECT_FALSE(MainScreensRig::Shown(main(), "gem"));
  // The record holds no 50 here, so the text can only come from the event. The single gem step in
  // the test above reads the record instead.
  screens.Fire(ItemUIChangeEventArgs2::Create(BIorF(40), BIorF(50), false, true, ItemType::GEM));
  EXPECT_TRUE(MainScreensRig::Shown(main(), "gem"));
  EXPECT_EQ(MainScreensRig::TextOf(main(), "gem_num"), "50") << "the gem counter takes the count's target";

  // Dungeon keys have no animated count, and the start of one is reported as an error.
  screens.Fire(ItemUIChangeEventArgs2::Create(BIorF(0), BIorF(0), true, false, ItemType::DUNGEONKEY));
  EXPECT_TRUE(screens.log().Contains(LogLevel::Error, "错误的物品类型"));
}

TEST_F(MainFormTest, ABattleHidesTheBarAndShowsItsCountersThenStopReturnsToTheBattlePage) {
  StateChange(BattleState::Stop, BattleState::Battling);
  EXPECT_FALSE(MainScreensRig::Shown(main(), "bottom_toggles"));
  // During a main-line battle the first counter turns to food and the second from gems to battle
  // coins, starting at 0.
  EXPECT_EQ(MainScreensRig::SpriteOf(main(), "coin_icon"), "Icons/icon_darou");
  EXPECT_EQ(MainScreensRig::SpriteOf(main(), "gem_icon"), "Icons/icon_jinbi");
  EXPECT_EQ(MainScreensRig::TextOf(main(), "gem_num"), "0");
  // Food shows its whole part, 75 for 75.6, while 1234 coins are shortened to 1.23k.
  screens.Fire(BattleFoodChangeEventArgs::Create(BIorF(75.6f)));
  screens.Fire(BattleCoinChangeEventArgs::Create(BIorF(1234)));
  screens.Fire(MainLineBattleLevelTitleChangeEventArgs::Create(3));
  EXPECT_EQ(MainScreensRig::TextOf(main(), "coin_num"), "75");
  EXPECT_EQ(MainScreensRig::TextOf(main(), "gem_num"), "1.23k");
  EXPECT_EQ(MainScreensRig::TextOf(main(), "single_title"), "Level 3/30");
  EXPECT_EQ(main()->currentBattleState(), static_cast<int>(BattleState::Battling));

  // The fired event does not close the battle page, so it is closed here. Otherwise the check that
  // it comes back would pass on the old one.
  if (UGuiForm* page = MainScreensRig::Prepare()) page->Close(true);
  screens.RunFrames(1);
  // Set before the stop, so the second counter has a gem balance to return to that differs from
  // the battle coins.
  screens.user().gem = 12;
  StateChange(BattleState::Battling, BattleState::Stop);
  screens.RunFrames(1);
  EXPECT_TRUE(MainScreensRig::Shown(main(), "bottom_toggles"));
  EXPECT_EQ(MainScreensRig::SpriteOf(main(), "gem_icon"), "Icons/icon_zuanshi");
  EXPECT_EQ(MainScreensRig::TextOf(main(), "gem_num"), "12");
  EXPECT_NE(MainScreensRig::Prepare(), nullptr) << "after a main-line battle the battle page comes back";
  EXPECT_TRUE(toggle(Type::Battle).toggle->isOn());
}

TEST_F(MainFormTest, EventBattlesShowTheTwoLineTitleAndReturnToTheDungeonPage) {
  // Must be set before the event, because the form picks the title layout and the second icon by
  // the level type when the battle begins.
  screens.rig.control().levelInitData.currentLevelType = Data::LevelType::Boss;
  StateChange(BattleState::Stop, BattleState::Battling);
  EXPECT_FALSE(MainScreensRig::Shown(main(), "single_title"));
  EXPECT_TRUE(MainScreensRig::Shown(main(), "double_titles"));
  EXPECT_EQ(MainScreensRig::SpriteOf(main(), "gem_icon"), "Icons/icon_yaoshui");
  screens.Fire(DungeonBattleLevelTitleChangeEventArgs::Create(Data::LevelType::Boss, 4, 2));
  EXPECT_EQ(MainScreensRig::TextOf(main(), "double_title_level"), "Boss 4");
  EXPECT_EQ(MainScreensRig::TextOf(main(), "double_title_tier"), "Tier 2");

  // This value decides the page to return to. The level type set above only shaped the display
  // during the battle.
  screens.player().LastBattleType = Data::LevelType::Boss;
  screens.user().redBottleNum = 7;
  StateChange(BattleState::Battling, BattleState::Stop);
  screens.RunFrames(1);
  EXPECT_TRUE(toggle(Type::Dungeon).toggle->isOn()) << "a boss-event battle goes back to the dungeon page";
  // The dungeon page shows potions in the first counter, so both the icon and the 7 come from
  // there.
  EXPECT_EQ(MainScreensRig::SpriteOf(main(), "coin_icon"), "Icons/icon_yaoshui");
  EXPECT_EQ(MainScreensRig::TextOf(main(), "coin_num"), "7");
  EXPECT_EQ(MainScreensRig::Prepare(), nullptr);
}

TEST_F(MainFormTest, TitlesWithoutAKeyAreReportedAndLeaveTheTitle) {
  screens.Fire(MainFormTitleChangeEventArgs::Create(Type::Battle, ""));
  EXPECT_TRUE(screens.log().Contains(LogLevel::Error, "标题显示错误,param1 = "));
  EXPECT_EQ(MainScreensRig::TextOf(main(), "single_title"), "Battle");
  // Writes the title anew. The text differs from the one kept above, which proves that this call
  // changed it.
  main()->SetLanguage();
  EXPECT_EQ(MainScreensRig::TextOf(main(), "single_title"), "Battle 1");
}

TEST_F(MainFormTest, AfterAMainLineBattleTheFingerPointsAtTheFirstPageWhoseStepIsDue) {
  screens.Tape<ShowGuidePrintFingerEventArgs>("Finger");
  screens.Tape<HideGuidePrintFingerEventArgs>("Hide");
  // With no battle fought the pages with a guide step are locked, so the finger has nowhere to
  // point.
  StateChange(BattleState::Battling, BattleState::Stop);
  EXPECT_TRUE(screens.Taped("Finger").empty()) << "no page is unlocked yet";

  // Five battles open both the upgrade and the card page. Upgrade comes first, so its step is
  // marked done to let the finger move on to the card page.
  screens.user().battleCountNum = 5;
  screens.user().GuideInfo[GuideStep::UpgradeUnlock] = true;
  StateChange(BattleState::Battling, BattleState::Stop);
  EXPECT_EQ(screens.Taped("Finger"), std::vector<std::string>{"Finger - 4"}) << "upgrade done: the card page is next";

  // With the step open again the upgrade page takes precedence over the card page, though both are
  // due.
  screens.user().GuideInfo[GuideStep::UpgradeUnlock] = false;
  StateChange(BattleState::Battling, BattleState::Stop);
  ASSERT_TRUE(screens.Click(toggle(Type::Upgrade).toggle));
  screens.RunFrames(1);
  // The earlier entry for the card page is still on the tape, so only the newest one is compared.
  EXPECT_EQ(screens.Taped("Finger").back(), "Finger - 3");
  EXPECT_TRUE(screens.user().GuideInfo[GuideStep::UpgradeUnlock]) << "switching the page on finishes the step";
  // One hide for the whole test: moving the finger does not hide it, finishing the step does.
  EXPECT_EQ(screens.Taped("Hide").size(), 1u);
  EXPECT_TRUE(screens.log().Contains(LogLevel::Info, "Guide:Step_UpgradeUnlock_3"));
}

TEST_F(MainFormTest, OpenedWithoutItsParameterTheFormIsInert) {
  // Reopened without user data, so the form gets no level controller.
  UIMainForm* form = screens.Reopen<UIMainForm>(EnumUIForm::UIMainForm);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(screens.log().Contains(LogLevel::Error, "uiMainParam is nil"));
  screens.Tape<MainFormTogglesEventArgs>("Toggles");
  // The result of the click is left unchecked on purpose, since all that counts is that no page is
  // announced.
  screens.Click(toggle(Type::Shop).toggle);
  screens.RunFrames(1);
  EXPECT_TRUE(screens.Taped("Toggles").empty());
  EXPECT_EQ(screens.user().totalPlayNum, 1) << "only an opening with the controller counts";
  // ReopenMain passes the controller, and the count goes from 1 to 2, so the form works again
  // after an inert opening.
  ASSERT_NE(screens.ReopenMain(), nullptr);
  EXPECT_EQ(screens.user().totalPlayNum, 2);
}

}  // namespace
}  // namespace Corvel
