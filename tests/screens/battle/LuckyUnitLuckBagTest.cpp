// The lucky-unit turntable, the unit choice and the luck bag on their shipped templates in the
// booted game: how the cells are filled, which kinds are offered, skipping the spin, opening
// without data, the luck bag's awards and how its food and gems arrive.
#include <gtest/gtest.h>

#include <cmath>

#include "data/modules/DataUnit.h"
#include "data/modules/UnitData.h"
#include "platform/core/Random.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/services/PublisherLibraryStandIn.h"
#include "platform/ui/Text.h"
#include "screens/battle/BattleScreenKit.h"
#include "screens/battle/UIBattlingForm.h"
#include "screens/battle/UIChooseUnitForm.h"
#include "screens/battle/UILuckBagAwardForm.h"
#include "screens/battle/UILuckyUnitCell.h"
#include "screens/battle/UILuckyUnitForm.h"
#include "screens/battle/UIUnitDetailInfoCell.h"
#include "shell/events/ChooseUnitCellEventArgs.h"
#include "shell/events/FoodDropEventArgs.h"
#include "shell/events/ItemUIChangeEventArgs.h"
#include "shell/events/PassMissionValueChangeEventArgs.h"
#include "shell/events/PlayBattleGemAnim.h"
#include "shell/events/WatchAdSucceedEventArgs.h"
#include "tests/screens/battle/BattleScreensRig.h"

namespace Corvel {
namespace {

using Platform::LogLevel;
using Testing::BattleScreensRig;

// Looks up each id in the battle's unit table and keys the entry by that id, so an id given twice
// leaves one entry. The tests give the kinds in ascending order and expect the cells in that same
// order.
UIBattlingForm::LockedUnits Locked(std::initializer_list<int> ids) {
  UIBattlingForm::LockedUnits locked;
  for (int id : ids) locked[id] = BattleScreenKit::Units()->GetUnitData(id);
  return locked;
}

// Reduces unit kinds to their ids so that lists compare and print plainly. A null kind becomes 0,
// so it shows up as a mismatch instead of a crash.
std::vector<int> Ids(const std::vector<const Data::UnitData*>& kinds) {
  std::vector<int> ids;
  for (const Data::UnitData* kind : kinds) ids.push_back(kind != nullptr ? kind->Id() : 0);
  return ids;
}

TEST(LuckyUnitCells, AreFilledCyclicallyAndThreeKindsEndOnTheSecond) {
  BattleScreensRig screens;
  struct Case {
    std::initializer_list<int> locked;
    int cells;
    std::vector<int> shown;
  };
  // With three kinds and 7 cells a plain cyclic fill would end on 3, next to the 3 in the first
  // cell once the wheel wraps, and a stop on the last cell would offer 3 twice. The last cell
  // therefore takes the second kind, 4. With 8 cells, index 7 % 3 = 1 is the second kind already.
  // No kinds give no cells.
  const Case cases[] = {
      {{2, 3, 4, 5}, 8, {2, 3, 4, 5, 2, 3, 4, 5}},
      {{3, 4, 5}, 8, {3, 4, 5, 3, 4, 5, 3, 4}},  // the fill already ends on the second kind
      {{3, 4, 5}, 7, {3, 4, 5, 3, 4, 5, 4}},     // the last cell is set to it
      {{5}, 8, {5, 5, 5, 5, 5, 5, 5, 5}},
      {{}, 8, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Ids(UILuckyUnitForm::FillCells(Locked(c.locked), c.cells)), c.shown) << c.cells;
}

class LuckyUnit : public ::testing::Test {
 protected:
  // The form receives a pointer to the map, not the map itself, so the kinds are first stored in
  // the fixture, where they outlive this call. Opening again replaces them.
  UILuckyUnitForm* OpenWheel(const UIBattlingForm::LockedUnits& locked) {
    kinds = locked;
    return screens.Open<UILuckyUnitForm>(EnumUIForm::UILuckyUnitForm,
                                         Platform::UserData(static_cast<const UIBattlingForm::LockedUnits*>(&kinds)));
  }
  // Returns null if the choice has not opened within maxFrames, so a test can use it to prove that
  // the form is not there yet as well as to wait for it. One more frame runs after it opens before
  // the form is handed out.
  UIChooseUnitForm* WaitForChoice(int maxFrames) {
    if (!screens.RunUntil([] { return BattleScreensRig::IsOpen(EnumUIForm::UIChooseUnitForm); }, maxFrames)) return nullptr;
    screens.RunFrames(1);
    return BattleScreensRig::Form<UIChooseUnitForm>(EnumUIForm::UIChooseUnitForm);
  }
  static std::vector<int> Offered(UIChooseUnitForm& choice) { return Ids(choice.unitDatas); }

  BattleScreensRig screens;
  UIBattlingForm::LockedUnits kinds;
};

TEST_F(LuckyUnit, TheSpinRunsOneLapOnUnscaledTimeAndOffersTheCellItStopsOnAndTheNext) {
  UILuckyUnitForm* wheel = OpenWheel(Locked({2, 3, 4, 5}));
  ASSERT_NE(wheel, nullptr);
  ASSERT_EQ(wheel->cellsCount, 8);
  EXPECT_EQ(Platform::Time::timeScale(), 0);
  EXPECT_TRUE(wheel->spinning());
  // The result is already drawn when the wheel opens; the spin only moves the pointer to it.
  // Reading it here lets the end of the lap be checked against the draw.
  const int result = wheel->resultIndex;
  // 5 s of spin, then the two blinks of 0.7 + 6 x 0.2 s, all while the battle is frozen.
  EXPECT_EQ(WaitForChoice(5 * 50 - 10), nullptr) << "not before the spin ends";
  // The first wait covers 240 frames, 4.8 s at 50 frames a second. These 150 frames add 3 s, so
  // the choice has to open within about 7.8 s of the start.
  UIChooseUnitForm* choice = WaitForChoice(150);
  ASSERT_NE(choice, nullptr);
  const std::vector<int> shown = {2, 3, 4, 5, 2, 3, 4, 5};
  // The second offer is the following cell, wrapping at the end: result 3 offers 5 and 2, and
  // result 7 offers 5 and the 2 in cell 0.
  EXPECT_EQ(Offered(*choice), (std::vector<int>{shown[result], shown[(result + 1) % 8]}));
  EXPECT_EQ(wheel->selIndex, result) << "the pointer stopped on the result";
  EXPECT_EQ(choice->Cells()[0]->unitName()->text(), choice->unitDatas[0]->Name());
}

TEST_F(LuckyUnit, AResultOnTheLastCellOffersTheLastAndTheFirst) {
  // Seeds are tried until the draw lands on the last cell; the first that does is deterministic.
  UILuckyUnitForm* wheel = nullptr;
  for (std::uint32_t seed = 1; seed < 400; ++seed) {
    // Opening the wheel draws the result, so the seed has to be set before each opening. A wheel
    // that drew another cell is closed and given a frame before the next try.
    Platform::Random::Instance().Seed(seed);
    wheel = OpenWheel(Locked({2, 3, 4}));
    if (wheel->resultIndex == wheel->cellsCount - 1) break;
    wheel->Close(true);
    screens.RunFrames(1);
  }
  // Eight cells put the last one at index 7. This also fails the test if the seeds run out without
  // reaching it.
  ASSERT_EQ(wheel->resultIndex, 7);
  ASSERT_TRUE(screens.Click(wheel->continueButton()));
  UIChooseUnitForm* choice = WaitForChoice(150);
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(Offered(*choice), (std::vector<int>{3, 2})) << "cells 8 and 1 of 2 3 4 2 3 4 2 3";
}

// Stops the pointer in mid-lap and checks that the offer follows resultIndex, not the cell where
// the pointer happens to stand.
TEST_F(LuckyUnit, ContinueStopsThePointerAndTheResultStaysTheDrawnOne) {
  UILuckyUnitForm* wheel = OpenWheel(Locked({2, 3, 4, 5}));
  screens.RunFrames(60);
  const int pointer = wheel->selIndex;
  const int result = wheel->resultIndex;
  ASSERT_TRUE(screens.Click(wheel->continueButton()));
  screens.RunFrames(20);
  EXPECT_EQ(wheel->selIndex, pointer);
  EXPECT_FALSE(wheel->spinning());
  // The 60, 20 and 120 frames make 200, or 4 s, which is less than the 5 s spin. The choice can
  // open in time only if Continue really cut the spin short.
  UIChooseUnitForm* choice = WaitForChoice(120);
  ASSERT_NE(choice, nullptr);
  const int shown[] = {2, 3, 4, 5, 2, 3, 4, 5};
  EXPECT_EQ(Offered(*choice)[0], shown[result]);

  // Choosing lets the battle run again and closes both forms.
  ASSERT_TRUE(screens.Click(choice->Cells()[0]->button()));
  screens.RunFrames(3);
  EXPECT_EQ(Platform::Time::timeScale(), 1);
  EXPECT_FALSE(BattleScreensRig::IsOpen(EnumUIForm::UIChooseUnitForm));
  EXPECT_FALSE(BattleScreensRig::IsOpen(EnumUIForm::UILuckyUnitForm));

  // Opened again in the same battle it spins one lap from the first cell again.
  wheel = OpenWheel(Locked({2, 3}));
  // State left over from the first run would show here: the wheel must be spinning again, not
  // finished, with its pointer back near the start.
  EXPECT_TRUE(wheel->spinning());
  EXPECT_FALSE(wheel->finished());
  screens.RunFrames(1);
  EXPECT_LE(wheel->selIndex, 1) << "it starts slowly from cell 0";
}

// A single kind fills each cell, so the result and its neighbour are the same unit. The offer
// keeps both entries and does not merge them.
TEST_F(LuckyUnit, OneLockedKindIsOfferedTwice) {
  UILuckyUnitForm* wheel = OpenWheel(Locked({4}));
  ASSERT_TRUE(screens.Click(wheel->continueButton()));
  UIChooseUnitForm* choice = WaitForChoice(150);
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(Offered(*choice), (std::vector<int>{4, 4}));
}

TEST_F(LuckyUnit, WithoutDataTheTurntableLogsLetsTheBattleRunAndCloses) {
  // Time is frozen beforehand so that the scale of 1 checked below must come from the form itself.
  // The log is cleared so that the error must come from this opening.
  Platform::Time::SetTimeScale(0);
  screens.rig.game().log().ClearLines();
  ASSERT_TRUE(UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UILuckyUnitForm).has_value());
  screens.RunFrames(3);
  EXPECT_TRUE(screens.rig.game().log().Contains(LogLevel::Error, "数据为空！！！"));
  EXPECT_EQ(Platform::Time::timeScale(), 1);
  EXPECT_FALSE(BattleScreensRig::IsOpen(EnumUIForm::UILuckyUnitForm));
  // A rotation tween left running would go on working for a wheel that has closed.
  EXPECT_FALSE(Platform::Tweens::IsTweening(UILuckyUnitForm::RotateTweenId));
}

TEST(LuckBagAward, FoodGrowsWithLevelAndEpisodeAndFivePercentAreGems) {
  struct Case {
    int episode, level;
    float food;
    const char* shown;
  };
  const Case cases[] = {
      {1, 1, 384.0f, "384"},
      {1, 10, 2913.44f, "2.91K"},
      {1, 30, 13873.97f, "13.87K"},
      {5, 10, 3963.7f, "3.96K"},
  };
  BattleScreensRig screens;
  auto* bag = screens.Open<UILuckBagAwardForm>(EnumUIForm::UILuckBagAwardForm, Platform::UserData(std::vector<int>{1, 1}));
  ASSERT_NE(bag, nullptr);
  // One open bag serves all cases: episode and level are written straight into it, and a roll of
  // 0.5 falls in the food range. From 1000 upwards the text is shortened, so 2913.44 reads 2.91K
  // while 384 stays whole.
  for (const Case& c : cases) {
    EXPECT_NEAR(UILuckBagAwardForm::FoodAward(c.episode, c.level), c.food, 0.01f) << c.episode << "-" << c.level;
    bag->currentEpisode = c.episode;
    bag->currentLevel = c.level;
    bag->Roll(0.5f);
    EXPECT_EQ(bag->awardText()->text(), c.shown);
  }
  // The limit belongs to the gems: 0.15 itself gives 5 diamonds, and the next larger float already
  // gives food.
  bag->Roll(0.15f);
  EXPECT_EQ(bag->awardType, UILuckBagAwardForm::AwardType::Diamond);
  EXPECT_FLOAT_EQ(bag->award, 5);
  bag->Roll(std::nextafter(0.15f, 1.0f));
  EXPECT_EQ(bag->awardType, UILuckBagAwardForm::AwardType::Food);
}

class LuckBag : public ::testing::Test {
 protected:
  // The form takes its data as a vector in the order episode, level.
  UILuckBagAwardForm* OpenBag(int episode, int level) {
    auto* bag = screens.Open<UILuckBagAwardForm>(EnumUIForm::UILuckBagAwardForm,
                                                 Platform::UserData(std::vector<int>{episode, level}));
    screens.RunFrames(1);
    return bag;
  }
  BattleScreensRig screens;
};

TEST_F(LuckBag, FoodArrivesWithTheFifthIconAfterTheBagHasClosed) {
  // With a ticket the ad button pays out at once and uses the ticket up, so no video has to be
  // played here.
  screens.user().ticketSkipAd = 1;
  screens.Tape<FoodDropEventArgs>("Food");
  screens.Tape<PassMissionValueChangeEventArgs>("Pass");
  UILuckBagAwardForm* bag = OpenBag(1, 10);
  EXPECT_EQ(Platform::Time::timeScale(), 0);
  bag->Roll(0.9f);
  ASSERT_TRUE(screens.Click(bag->adButton()));
  screens.RunFrames(1);
  EXPECT_FALSE(BattleScreensRig::IsOpen(EnumUIForm::UILuckBagAwardForm));
  EXPECT_EQ(Platform::Time::timeScale(), 1);
  EXPECT_EQ(screens.user().ticketSkipAd, 0);
  ASSERT_TRUE(screens.RunUntil([&] { return screens.Taped("Food").size() >= 2; }, 400));
  // The extra frames give a surplus food event time to appear, which the exact comparison below
  // would then catch.
  screens.RunFrames(10);
  // The expected text is built from FoodAward because the event carries the full amount, not the
  // shortened 2.91K of the bag.
  const std::string food = fmt::format("Food {} -", UILuckBagAwardForm::FoodAward(1, 10));
  EXPECT_EQ(screens.Taped("Food"), (std::vector<std::string>{food, "Food 0 -"}));
  EXPECT_EQ(screens.Taped("Pass"), (std::vector<std::string>{"Pass 5 1"}));
}

TEST_F(LuckBag, GemsAreThePlayersAtOnceAndTheHudsPopUpFollowsTheIcons) {
  screens.user().ticketSkipAd = 1;
  screens.Tape<PlayBattleGemAnim>("GemAnim");
  screens.Tape<ItemUIChangeEventArgs>("Count");
  const int gems = screens.user().gem;
  UILuckBagAwardForm* bag = OpenBag(1, 1);
  bag->Roll(0.1f);
  ASSERT_TRUE(screens.Click(bag->adButton()));
  // The balance grows within the click, before any icon has landed. The flight only animates the
  // counter and must not add the 5 gems again.
  EXPECT_EQ(screens.user().gem, gems + 5);
  ASSERT_TRUE(screens.RunUntil([&] { return screens.Taped("Count").size() >= 6; }, 400));
  screens.RunFrames(5);
  // One gem per icon: the fifth reaches the new balance; the sixth announces nothing more.
  EXPECT_EQ(screens.Taped("GemAnim"),
            (std::vector<std::string>{"GemAnim true 5", "GemAnim false 5", "GemAnim false 0"}));
  std::vector<std::string> counts;
  // The step is ceil(5 / 6) = 1, so the starting values climb from gems to gems + 5. The fifth and
  // sixth landings, i = 4 and 5, both carry the last flag.
  for (int i = 0; i < 6; ++i) counts.push_back(fmt::format("Count 0 {} 5 false {}", gems + i, i >= 4));
  EXPECT_EQ(screens.Taped("Count"), counts);
}

TEST_F(LuckBag, AVideoNotEarnedLeavesTheBagOpenAndTheBattleFrozen) {
  auto& library = Platform::PublisherLibraryStandIn::Instance();
  library.SetRewardedOutcome("rv_luck_bag", Platform::PublisherLibraryStandIn::RewardedOutcome::PlayFail);
  screens.Tape<WatchAdSucceedEventArgs>("AdWatched");
  UILuckBagAwardForm* bag = OpenBag(2, 3);
  ASSERT_TRUE(screens.Click(bag->adButton()));
  // These frames leave time for the failed video to report back. The bag must stay as it was, so
  // that the player can still leave through the close button.
  screens.RunFrames(30);
  EXPECT_TRUE(BattleScreensRig::IsOpen(EnumUIForm::UILuckBagAwardForm));
  EXPECT_EQ(Platform::Time::timeScale(), 0);
  EXPECT_TRUE(screens.Taped("AdWatched").empty());
  ASSERT_TRUE(screens.Click(bag->closeButton()));
  screens.RunFrames(2);
  EXPECT_FALSE(BattleScreensRig::IsOpen(EnumUIForm::UILuckBagAwardForm));
  EXPECT_EQ(Platform::Time::timeScale(), 1);
  // The library is one shared instance, so the outcome set above would otherwise carry over into
  // later tests.
  library.Reset();
}

}  // namespace
}  // namespace Corvel
