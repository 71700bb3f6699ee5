// The dungeon page's events tab (114), its entry popup (120) and reward list (121) on their
// shipped templates and tables, in the booted game: free, key and video-key entries, tiers, the
// daily flip and the battle they start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/control/LevelControl.h"
#include "data/modules/DataLevel.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/ReferencePool.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "screens/meta/dungeons/UIDungeonPrepareForm.h"
#include "screens/meta/dungeons/UIDungeonRewardForm.h"
#include "screens/meta/dungeons/UIDungeonsForm.h"
#include "shell/events/DungeonBattleLevelTitleChangeEventArgs.h"
#include "shell/events/HideGuidePrintFingerEventArgs.h"
#include "shell/events/LoadLevelEventArgs.h"
#include "shell/events/MainFormAwardIconChangeEventArgs.h"
#include "shell/events/MainFormTogglesEventArgs.h"
#include "shell/events/PassMissionValueChangeEventArgs.h"
#include "shell/events/SendTroopEventArgs.h"
#include "shell/events/ShowGuidePrintFingerEventArgs.h"
#include "shell/events/WatchAdSucceedEventArgs.h"
#include "shell/forms/UIDungeonParam.h"
#include "shell/forms/UIDungeonRewardParam.h"
#include "shell/procedures/ProcedureLevel.h"
#include "shell/util/TimeUtility.h"
#include "tests/screens/meta/MetaPagesRig.h"

namespace Corvel {
namespace {

using Data::GuideStep;
using Data::LevelType;
using Platform::LogLevel;

// Node path of the events tab's cards, relative to the page. Lookups into a card append to it, so
// it must end in a slash and follow the template's hierarchy.
const std::string Cards = "adapt/events_tab/cards/";

class DungeonPages : public Testing::MetaPagesRig {
 protected:
  // GoogleTest calls just the most derived SetUp, so the base one has to be called by hand, and
  // first, before this fixture adds its watcher.
  void SetUp() override {
    MetaPagesRig::SetUp();
    // The four values are copied out while the event is being handled, so a test can read them
    // later without depending on how long the event object lives.
    Watch<LoadLevelEventArgs>([this](const auto& e) { loads.push_back({e.LevelType, e.Episode, e.LevelNum, e.BossMainLineLevel}); });
  }
  // The page on a player who has seen the dungeon guide.
  UIDungeonsForm* OpenPage(bool guideDone = true) {
    // Both guide steps are written before the form opens, because opening is what shows the guide
    // finger. ResearchShow is marked done in either case; guideDone decides the dungeon step
    // alone.
    User().GuideInfo[GuideStep::DungeonUnlock] = guideDone;
    User().GuideInfo[GuideStep::ResearchShow] = true;
    return Open<UIDungeonsForm>(EnumUIForm::UIDungeonsForm);
  }
  // Opens the popup without going through the page. The free flag travels in the parameter and is
  // not worked out from the record, so a test can hand over a flag that disagrees with the stored
  // free entries.
  UIDungeonPrepareForm* OpenPopup(LevelType type, bool free) {
    return Open<UIDungeonPrepareForm>(EnumUIForm::UIDungonPrepareForm, Platform::UserData(UIDungeonParam::Create(type, free)));
  }
  // Fetches a popup that a tap on a card or on the reward list has already opened, unlike
  // OpenPopup, which opens one itself. Callers check the result for null before using it.
  UIDungeonPrepareForm* Popup() { return Opened<UIDungeonPrepareForm>(EnumUIForm::UIDungonPrepareForm); }
  // Counts the dots drawn as reached. The sprite name is what tells a reached dot from the others,
  // so renaming that sprite would make the count 0.
  int GreenDots(UIDungeonPrepareForm& popup) {
    int green = 0;
    for (int i = 1; i <= 10; ++i) {
      // A dot that is missing or switched off is left out even if it still carries the green
      // sprite, as a dot past the last level of a seven-level event might.
      auto* dot = At<Platform::Image>(popup, "popup_bg/center_display_area/level_process/dot_" + std::to_string(i));
      if (dot != nullptr && dot->gameObject().activeSelf() && dot->spriteName() == "DungeonForm/dxc_dian_lv") ++green;
    }
    return green;
  }
  // Counts visible dots of either colour, which gives the number of levels in the tier: 10 for the
  // dungeon and 7 for the boss.
  int ShownDots(UIDungeonPrepareForm& popup) {
    int shown = 0;
    for (int i = 1; i <= 10; ++i) shown += Shown(popup, "popup_bg/center_display_area/level_process/dot_" + std::to_string(i));
    return shown;
  }
  // One battle request. SetUp fills it by position, so the members must stay in the order type,
  // episode, level, main-line level; swapping two of the ints would still compile.
  struct Load {
    LevelType type;
    int episode, level, bossMainLine;
  };
  // Collects requests over the whole test and is not cleared in between, so a size of 1 means
  // exactly one battle was asked for since SetUp. GoogleTest builds a new fixture per test, so it
  // starts empty.
  std::vector<Load> loads;
};

// Follows a first visit from the guide finger to the popup. The watchers are set before the page
// opens, since the finger and the icon event are sent while it opens.
TEST_F(DungeonPages, ANewPlayerIsPointedAtTheBossEventAndEntersBothForFree) {
  std::vector<Platform::Transform*> fingers;
  Watch<ShowGuidePrintFingerEventArgs>([&](const auto& e) {
    // Fingers for other guide steps are ignored, so the count of 1 below speaks of the dungeon
    // step alone.
    if (e.guideStep == GuideStep::DungeonUnlock) fingers.push_back(e.Target);
  });
  std::vector<std::string> icons;
  Watch<MainFormAwardIconChangeEventArgs>([&](const auto& e) { icons.push_back(e.PotionIconName); });
  // A clock that stands still lets the stamp written during opening be compared for exact equality
  // with a time read afterwards.
  Platform::ManualClock clock(Platform::DateTime(2024, 5, 17, 9, 0, 0, Platform::DateTimeKind::Utc));
  Platform::Clock::SetCurrent(&clock);
  auto* page = OpenPage(false);
  game.RunFrames(1);
  // Read while the manual clock is still current; after the next line it would give a different
  // time and the stamp could not match.
  const Platform::DateTime now = TimeUtility::GetNetNow();
  // The clock is a local variable, so the pointer is taken back before the first ASSERT, which
  // leaves the test at once when it fails.
  Platform::Clock::SetCurrent(nullptr);
  ASSERT_NE(page, nullptr);
  // ASSERT and not EXPECT, because the next line indexes the first element.
  ASSERT_EQ(fingers.size(), 1u);
  EXPECT_EQ(fingers[0], At(*page, Cards + "boss_event/boss_enter_btn"));
  EXPECT_EQ(User().dungeonBossEventTime, now);
  EXPECT_EQ(User().dungeonFreeTime, 1);
  EXPECT_EQ(User().bossFreeTime, 1);
  // A flip changes this value, as from 0 to 1 in the new-day test below, so 0 shows that none took
  // place here.
  EXPECT_EQ(User().dungeonOrBoss, 0) << "the stamp stops the first visit from counting as a new day";
  for (const char* card : {"dungeon_event/dungeon_enter_btn/go_in_btn/dungeon_free_text", "boss_event/boss_enter_btn/go_in_btn/boss_free_text"})
    EXPECT_TRUE(Shown(*page, Cards + card)) << card;
  EXPECT_FALSE(Shown(*page, Cards + "dungeon_event/dungeon_enter_btn/go_in_btn/key"));
  // While the dungeon guide is unfinished the dungeon card is masked and the boss card is left
  // open, which agrees with the finger pointing at the boss button.
  EXPECT_TRUE(Shown(*page, Cards + "dungeon_event/dungeon_unlock_mask"));
  EXPECT_FALSE(Shown(*page, Cards + "boss_event/boss_unlock_mask"));
  EXPECT_EQ(TextAt(*page, Cards + "dungeon_event/dungeon_info/dungeon_tier_info"), "Tier 1");
  EXPECT_EQ(TextAt(*page, Cards + "boss_event/boss_info/boss_progress/boss_progress_info"), "1/7");
  EXPECT_EQ(icons, std::vector<std::string>{"icon_yaoshui"});

  // Count hands back a pointer to a running counter. It is created after the page has opened, so
  // it holds what the tap causes and nothing from the opening.
  int* hidden = Count<HideGuidePrintFingerEventArgs>();
  ASSERT_TRUE(Tap(*page, Cards + "boss_event/boss_enter_btn"));
  game.RunFrames(1);
  // Entering through the pointed button is what completes the guide step; the finger is then
  // hidden exactly once.
  EXPECT_TRUE(User().GuideInfo.at(GuideStep::DungeonUnlock));
  EXPECT_EQ(*hidden, 1);
  UIDungeonPrepareForm* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CurrentDungeonType(), LevelType::Boss);
  EXPECT_TRUE(popup->CurrentFreeEnter());
  // The popup has already given its parameter back to the pool, though it still answers for its
  // type and free flag, so those values have to be held by the form itself.
  EXPECT_EQ(Platform::Framework::ReferencePool::GetInfo<UIDungeonParam>().usingCount, 0) << "the record went back";
  // The template is searched for ten dots, of which the boss event shows seven; one is green
  // because a new player stands at level 1.
  EXPECT_EQ(ShownDots(*popup), 7);
  EXPECT_EQ(GreenDots(*popup), 1);
  EXPECT_EQ(TextAt(*popup, "popup_bg/title_bg/title"), "Boss Hunt");
  EXPECT_TRUE(Shown(*popup, "popup_bg/normal_enter_battle_btn/go_in_btn/free_text"));
  EXPECT_FALSE(Shown(*popup, "popup_bg/normal_enter_battle_btn/go_in_btn/key_info"));
}

// Follows one free entry through everything it sets off: the load request, the title, the first
// troop, the pass mission, the spent entry and the change of forms.
TEST_F(DungeonPages, AFreeDungeonEntryStartsTheBattleAndKeepsTheKeys) {
  std::vector<int> titles;
  Watch<DungeonBattleLevelTitleChangeEventArgs>([&](const auto& e) { titles.push_back(e.CurrentTier); });
  std::vector<int> troops;
  Watch<SendTroopEventArgs>([&](const auto& e) { troops.push_back(e.UnitId); });
  int enters = 0;
  // The comparison adds 1 for a dungeon entry and 0 for other mission types, so unrelated mission
  // progress does not disturb the count.
  Watch<PassMissionValueChangeEventArgs>([&](const auto& e) { enters += e.PassMissionType == Data::PassMissionType::EnterDungeonBattle; });
  auto* page = OpenPage();
  ASSERT_TRUE(Tap(*page, Cards + "dungeon_event/dungeon_enter_btn"));
  game.RunFrames(1);
  UIDungeonPrepareForm* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CurrentDungeonType(), LevelType::Dungeon);
  EXPECT_EQ(ShownDots(*popup), 10);
  ASSERT_TRUE(Tap(*popup, "popup_bg/normal_enter_battle_btn"));
  game.RunFrames(2);
  // Guards the four reads of the first element below and rules out a second request from the same
  // tap.
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].type, LevelType::Dungeon);
  EXPECT_EQ(loads[0].episode, 1);
  EXPECT_EQ(loads[0].level, 1);
  EXPECT_EQ(loads[0].bossMainLine, 1);
  EXPECT_EQ(titles, std::vector<int>{1});
  EXPECT_EQ(troops, std::vector<int>{1});
  EXPECT_EQ(enters, 1);
  // The free entry goes from 1 to 0 while the key stays. The test never sets the keys, so the 1 on
  // the next line is what the record starts with.
  EXPECT_EQ(User().dungeonFreeTime, 0);
  EXPECT_EQ(User().dungeonKey, 1);
  // The two events keep separate free entries, so a dungeon entry must leave the boss one alone.
  EXPECT_EQ(User().bossFreeTime, 1);
  EXPECT_FALSE(IsOpen(EnumUIForm::UIDungonPrepareForm));
  EXPECT_TRUE(IsOpen(EnumUIForm::UIBattlingForm));
  auto* level = GameEntry::Procedure->GetProcedure<ProcedureLevel>();
  // Both pointers are checked together, since the last line of the test reads through both.
  ASSERT_TRUE(level != nullptr && level->levelControl != nullptr);
  // The page need not be gone as soon as the popup is, so the test waits for it within a limit
  // rather than checking once.
  EXPECT_TRUE(game.RunUntil([] { return !UIExtension::HasUIForm(*GameEntry::UI, EnumUIForm::UIDungeonsForm); }, 10))
      << "the page closes when the battle starts";
  EXPECT_EQ(level->levelControl->levelInitData.currentLevelType, LevelType::Dungeon);
}

TEST_F(DungeonPages, AKeyEntrySpendsOneKeyAndNoFreeEntry) {
  User().bossFreeTime = 0;
  User().dungeonKey = 1;
  // Stamping the record with the present day prevents a daily flip on opening. A flip would set
  // the boss free entry back to 1, and the card would offer that entry and not the key.
  User().dungeonBossEventTime = TimeUtility::GetNetNow();
  auto* page = OpenPage();
  EXPECT_TRUE(Shown(*page, Cards + "boss_event/boss_enter_btn/go_in_btn/key"));
  ASSERT_TRUE(Tap(*page, Cards + "boss_event/boss_enter_btn"));
  game.RunFrames(1);
  UIDungeonPrepareForm* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Shown(*popup, "popup_bg/normal_enter_battle_btn/go_in_btn/key_info"));
  ASSERT_TRUE(Tap(*popup, "popup_bg/normal_enter_battle_btn"));
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].type, LevelType::Boss);
  // The single key is spent, 1 to 0, and the free entries of both events stay as they were: 0 for
  // the boss and 1 for the dungeon.
  EXPECT_EQ(User().dungeonKey, 0);
  EXPECT_EQ(User().bossFreeTime, 0);
  EXPECT_EQ(User().dungeonFreeTime, 1);
}

// With no free entry, no key and the day's video unused, the popup offers the video. The video
// pays in keys, and entering the battle takes a second tap.
TEST_F(DungeonPages, TheKeyVideoGrantsTwoKeysOnceADay) {
  User().dungeonFreeTime = 0;
  User().dungeonKey = 0;
  // One skip ticket stands in for the video, so the keys are there as soon as the tap returns and
  // no waiting is needed.
  User().ticketSkipAd = 1;
  // Storing today's date keeps the daily reset of the video count out of this test.
  Platform::PlayerPrefs::Current().SetString("LastCheckDate", Platform::DateTime::Now().ToString("yyyyMMdd"));
  int* watched = Count<WatchAdSucceedEventArgs>();
  UIDungeonPrepareForm* popup = OpenPopup(LevelType::Dungeon, false);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Shown(*popup, "popup_bg/ad_enter_battle_btn"));
  EXPECT_FALSE(Shown(*popup, "popup_bg/normal_enter_battle_btn"));
  EXPECT_TRUE(Shown(*popup, "popup_bg/ad_enter_battle_btn/ad_ticket_icon"));
  ASSERT_TRUE(Tap(*popup, "popup_bg/ad_enter_battle_btn"));
  // Two keys are granted, 0 to 2; the entry at the end spends one of them and leaves 1.
  EXPECT_EQ(User().dungeonKey, 2);
  EXPECT_EQ(User().watchAdAwardKeyCount, 1);
  EXPECT_EQ(*watched, 1);
  EXPECT_TRUE(loads.empty()) << "the video starts no battle";
  // The open popup changes its buttons by itself: now that there are keys, the normal button
  // replaces the video button without reopening.
  EXPECT_FALSE(Shown(*popup, "popup_bg/ad_enter_battle_btn"));
  // ASSERT, because the next line reads through the button.
  ASSERT_TRUE(Shown(*popup, "popup_bg/normal_enter_battle_btn"));
  EXPECT_TRUE(At<Platform::Button>(*popup, "popup_bg/normal_enter_battle_btn")->interactable());
  ASSERT_TRUE(Tap(*popup, "popup_bg/normal_enter_battle_btn"));
  EXPECT_EQ(loads.size(), 1u);
  EXPECT_EQ(User().dungeonKey, 1);
}

TEST_F(DungeonPages, WithNothingLeftTheButtonIsOffUntilTheNextDay) {
  User().dungeonFreeTime = 0;
  User().dungeonKey = 0;
  User().watchAdAwardKeyCount = 1;
  // An old date makes the opening below reset the video count, while the buttons are still chosen
  // with the count at 1.
  Platform::PlayerPrefs::Current().SetString("LastCheckDate", "20000101");
  UIDungeonPrepareForm* popup = OpenPopup(LevelType::Dungeon, false);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(game.log().Contains("No ad to watch"));
  EXPECT_TRUE(Shown(*popup, "popup_bg/normal_enter_battle_btn/go_in_btn/key_info"));
  // The state without a way in reuses the normal button with its key display and switches it off,
  // so visibility alone does not tell that an entry is possible.
  EXPECT_FALSE(At<Platform::Button>(*popup, "popup_bg/normal_enter_battle_btn")->interactable());
  EXPECT_FALSE(Shown(*popup, "popup_bg/ad_enter_battle_btn"));
  // The reset came during this opening; it shows from the next one.
  EXPECT_EQ(User().watchAdAwardKeyCount, 0);
  EXPECT_EQ(Platform::PlayerPrefs::Current().GetString("LastCheckDate"), Platform::DateTime::Now().ToString("yyyyMMdd"));
  // Calls the handler directly, since the button is switched off. This checks that the handler
  // tests the entry itself and does not rely on the button's state.
  popup->OnEnterClick();
  game.RunFrames(1);
  EXPECT_TRUE(loads.empty()) << "a battle never starts without its entry";
  // Reopening lays the buttons out again with the count now at 0, so the video is on offer.
  Close(EnumUIForm::UIDungonPrepareForm);
  popup = OpenPopup(LevelType::Dungeon, false);
  EXPECT_TRUE(Shown(*popup, "popup_bg/ad_enter_battle_btn"));
}

TEST_F(DungeonPages, AStaleFreeFlagNeverEntersForNothing) {
  UIDungeonPrepareForm* popup = OpenPopup(LevelType::Dungeon, true);
  ASSERT_NE(popup, nullptr);
  // The record is emptied after the popup was laid out, so the popup still holds free as true
  // while there is nothing left to spend.
  User().dungeonFreeTime = 0;
  User().dungeonKey = 0;
  ASSERT_TRUE(Tap(*popup, "popup_bg/normal_enter_battle_btn"));
  EXPECT_TRUE(loads.empty());
  EXPECT_TRUE(IsOpen(EnumUIForm::UIDungonPrepareForm));
  // Neither is a key taken in place of the missing free entry; taking one would leave -1.
  EXPECT_EQ(User().dungeonKey, 0);
}

TEST_F(DungeonPages, AnEarlierTierShowsAllItsLevelsAndIsReplayedFromLevelOne) {
  // Tier 3 with level 4 reached is the newest state. The tiers below it count as finished,
  // whatever the stored level says.
  User().currentDungeonEventTier = 3;
  User().currentDungeonEventHighestLevel = 4;
  UIDungeonPrepareForm* popup = OpenPopup(LevelType::Dungeon, true);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(TextAt(*popup, "popup_bg/tier_info/tier_text"), "Tier 3");
  // The current tier shows the stored level, 4. One step back the same popup shows the tier's full
  // 10, because the stored level belongs to tier 3 alone.
  EXPECT_EQ(GreenDots(*popup), 4);
  EXPECT_EQ(TextAt(*popup, "popup_bg/center_display_area/highest_level_text"), "Levels reached: 4");
  EXPECT_TRUE(Shown(*popup, "popup_bg/tier_info/previous_tier_btn"));
  // Tier 3 is the furthest one reached, so there is nothing to step forward to.
  EXPECT_FALSE(Shown(*popup, "popup_bg/tier_info/next_tier_btn"));
  ASSERT_TRUE(Tap(*popup, "popup_bg/tier_info/previous_tier_btn"));
  EXPECT_EQ(popup->TierDisplayIndex(), 2);
  EXPECT_EQ(TextAt(*popup, "popup_bg/tier_info/tier_text"), "Tier 2");
  EXPECT_EQ(GreenDots(*popup), 10);
  EXPECT_EQ(TextAt(*popup, "popup_bg/center_display_area/highest_level_text"), "Levels reached: 10");
  EXPECT_TRUE(Shown(*popup, "popup_bg/tier_info/next_tier_btn"));
  // Goes on from tier 2 to tier 1, the lower end, and the next tap returns to tier 2 before the
  // battle starts.
  ASSERT_TRUE(Tap(*popup, "popup_bg/tier_info/previous_tier_btn"));
  EXPECT_FALSE(Shown(*popup, "popup_bg/tier_info/previous_tier_btn")) << "no tier below 1";
  ASSERT_TRUE(Tap(*popup, "popup_bg/tier_info/next_tier_btn"));
  ASSERT_TRUE(Tap(*popup, "popup_bg/normal_enter_battle_btn"));
  ASSERT_EQ(loads.size(), 1u);
  // The battle takes the tier on display, 2, and not the stored tier 3. It starts at level 1
  // although all ten levels are shown as reached.
  EXPECT_EQ(loads[0].episode, 2);
  EXPECT_EQ(loads[0].level, 1);
}

TEST_F(DungeonPages, TheRewardListShowsEachLevelsTableValuesWhateverTheTier) {
  // Tier 2 leaves an earlier tier to step back to, so the same rows can be compared under two
  // tiers.
  User().currentBossEventTier = 2;
  UIDungeonPrepareForm* popup = OpenPopup(LevelType::Boss, true);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Tap(*popup, "popup_bg/reward_btn"));
  game.RunFrames(1);
  // The list takes the popup's place, so the popup pointer above is not used again until it is
  // fetched anew below.
  EXPECT_FALSE(IsOpen(EnumUIForm::UIDungonPrepareForm));
  auto* list = Opened<UIDungeonRewardForm>(EnumUIForm::UIDungonRewardForm);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Platform::Framework::ReferencePool::GetInfo<UIDungeonRewardParam>().usingCount, 0);
  EXPECT_EQ(TextAt(*list, "popup_bg/tier_info/tier"), "Tier 2");
  auto& levels = Module<Data::DataLevel>();
  // Run once per tier with the same expected values, because the table lookup takes a level and no
  // tier. The figures come from the table, so a change of rewards needs no change here.
  auto rowsShow = [&] {
    for (int level = 1; level <= 10; ++level) {
      const std::string row = "popup_bg/level_award_area/Content/level_row_" + std::to_string(level);
      // Inside the lambda a failed ASSERT ends this pass over the rows but not the test. Rows 8 to
      // 10 have to be hidden, as the boss event has seven levels.
      ASSERT_EQ(Shown(*list, row), level <= 7) << row;
      // Hidden rows are not read further, and the table is not asked for a boss level past 7.
      if (level > 7) continue;
      EXPECT_EQ(TextAt(*list, row + "/level_num"), "Lv." + std::to_string(level));
      EXPECT_EQ(TextAt(*list, row + "/gem_award/gem_num"), "x" + std::to_string(levels.GetBossEventData(level)->Gem()));
      EXPECT_EQ(TextAt(*list, row + "/red_bottle_award/red_bottle_num"),
                "x" + std::to_string(levels.GetBossEventData(level)->Potion()));
    }
  };
  rowsShow();
  EXPECT_FALSE(Shown(*list, "popup_bg/tier_info/next_tier_btn"));
  ASSERT_TRUE(Tap(*list, "popup_bg/tier_info/previous_tier_btn"));
  EXPECT_EQ(TextAt(*list, "popup_bg/tier_info/tier"), "Tier 1");
  rowsShow();
  ASSERT_TRUE(Tap(*list, "popup_bg/close_btn"));
  game.RunFrames(1);
  EXPECT_FALSE(IsOpen(EnumUIForm::UIDungonRewardForm));
  // Closing the list opens a popup again, so the pointer is fetched anew. The type and the free
  // flag must have survived the trip through the list.
  popup = Popup();
  ASSERT_NE(popup, nullptr) << "the list always returns to the popup";
  EXPECT_EQ(popup->CurrentDungeonType(), LevelType::Boss);
  EXPECT_TRUE(popup->CurrentFreeEnter());
}

TEST_F(DungeonPages, ANewDayOfTheMonthGivesBothEventsTheirFreeEntryAgain) {
  Platform::ManualClock clock(Platform::DateTime(2024, 5, 17, 9, 0, 0, Platform::DateTimeKind::Utc));
  Platform::Clock::SetCurrent(&clock);
  User().dungeonFreeTime = 0;
  User().bossFreeTime = 0;
  User().dungeonKey = 0;
  User().watchAdAwardKeyCount = 1;
  // One month earlier with the same day number. The day is taken from GetNetNow and not written as
  // 17, so both numbers agree whatever date that call gives for this clock.
  User().dungeonBossEventTime = Platform::DateTime(2024, 4, TimeUtility::GetNetNow().Day(), 8, 0, 0,
                                                   Platform::DateTimeKind::Local);
  auto* page = OpenPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(User().dungeonFreeTime, 0) << "the same day of the month a month later restores nothing";
  // Free entry, keys and the day's video are all used up, and since no flip took place the card
  // stays off.
  EXPECT_FALSE(At<Platform::Button>(*page, Cards + "dungeon_event/dungeon_enter_btn")->interactable())
      << "no free entry, no key, the day's video used";
  Close(EnumUIForm::UIDungeonsForm);
  // A day later the day number differs, so the next opening flips: both free entries return to 1
  // and the event marker goes from 0 to 1.
  clock.Advance(Platform::TimeSpan::FromHours(24));
  page = OpenPage();
  EXPECT_EQ(User().dungeonFreeTime, 1);
  EXPECT_EQ(User().bossFreeTime, 1);
  EXPECT_EQ(User().dungeonOrBoss, 1);
  EXPECT_TRUE(At<Platform::Button>(*page, Cards + "dungeon_event/dungeon_enter_btn")->interactable());
  Platform::Clock::SetCurrent(nullptr);
}

TEST_F(DungeonPages, ThePageClosesOnAnotherMainFormPage) {
  ASSERT_NE(OpenPage(), nullptr);
  // The page's own toggle type comes first as a control: it must leave the page open, so the
  // closing further down is due to the other type and not to the event as such.
  GameEntry::Event->Fire(nullptr, MainFormTogglesEventArgs::Create(MainFormToggleType::Dungeon));
  game.RunFrames(2);
  EXPECT_TRUE(IsOpen(EnumUIForm::UIDungeonsForm));
  GameEntry::Event->Fire(nullptr, MainFormTogglesEventArgs::Create(MainFormToggleType::Shop));
  game.RunFrames(2);
  EXPECT_FALSE(IsOpen(EnumUIForm::UIDungeonsForm));
  // Looks at the log of the whole test, so an error during opening or closing would show here too.
  EXPECT_EQ(game.log().Count(LogLevel::Error), 0) << Errors();
}

}  // namespace
}  // namespace Corvel
