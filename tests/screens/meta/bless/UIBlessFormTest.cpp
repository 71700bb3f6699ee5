// The bless popup in the booted game: the three cells of a new record, the bonus and level
// lines, activation free, by video and by ad ticket, the countdown to its last second and back
// to the buttons, and a level table that asks for no experience.
#include "screens/meta/bless/UIBlessForm.h"

#include <gtest/gtest.h>

#include "data/player/PlayerBlessData.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/GameObject.h"
#include "platform/services/PublisherLibraryStandIn.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/meta/bless/UIBlessCell.h"
#include "shell/events/RefreshBattlePrepareFormRedPointEventArgs.h"
#include "shell/events/WatchAdSucceedEventArgs.h"
#include "shell/forms/UIBehavior.h"
#include "tests/screens/meta/MetaFormRig.h"

namespace Corvel {
namespace {

using Data::EnumBlessType;
using Platform::LogLevel;
using Platform::PublisherLibraryStandIn;

// Shipped values: "bless_time" 1800 s; level 1 needs 2 exp and gives +5% attack, +10% income;
// level 10 is the highest and needs 20.
class BlessFormTest : public Testing::MetaFormRig {
 protected:
  UIBlessForm* OpenBless() { return Open<UIBlessForm>(EnumUIForm::UIBlessForm); }
  // A reference into the live record, so a test can write through it. at() throws for a kind the
  // record lacks instead of adding one.
  Data::PlayerBlessData& Bless(EnumBlessType kind) { return record().blessDic.at(kind); }
  static Platform::Text* TextOf(UIBlessCell& cell, const char* name) { return cell.behavior()->FindTextMeshProUGUI(name); }
  // Tells whether the object can be seen, parents included: one that is switched on inside a
  // hidden parent counts as not shown, and so does a missing one.
  static bool Shown(UIBlessCell& cell, const char* name) {
    Platform::GameObject* object = cell.behavior()->FindGameObject(name);
    return object != nullptr && object->activeInHierarchy();
  }
  // The frame after the click lets the cell redraw before the test looks at it. A button that
  // cannot be clicked fails the assert here.
  static void Click(Testing::GameHarness& game, UIBlessCell& cell, const char* button) {
    ASSERT_TRUE(game.Click(cell.behavior()->FindButton(button)->gameObject()));
    game.RunFrames(1);
  }
  // Replaces the values and keeps the keys, so each kind already in the record is still found by
  // Bless. Call it before OpenBless, since the cells take their state from the record as they are
  // set up.
  void ForNewRecord() {
    for (auto it = record().blessDic.begin(); it != record().blessDic.end(); ++it) it.value() = Data::PlayerBlessData();
  }
};

TEST_F(BlessFormTest, ANewRecordShowsThreeInactiveKindsAtLevelOneWithTheVideoButton) {
  ForNewRecord();
  UIBlessForm* form = OpenBless();
  ASSERT_NE(form, nullptr);
  // Must hold before the loop, which indexes the cells directly.
  ASSERT_EQ(form->_blessCells.size(), 3u);
  EXPECT_EQ(form->titleText->text(), "Blessings");
  // The three arrays run in the order of the cells, so index i names the same kind in each.
  const EnumBlessType kinds[] = {EnumBlessType::Attack, EnumBlessType::Health, EnumBlessType::Income};
  const char* titles[] = {"Blessing of Might", "Blessing of Vigour", "Blessing of Fortune"};
  const char* bonuses[] = {"+5%", "+5%", "+10%"};
  for (int i = 0; i < 3; ++i) {
    UIBlessCell& cell = *form->_blessCells[static_cast<size_t>(i)];
    EXPECT_EQ(cell._blessType, kinds[i]);
    EXPECT_FALSE(cell.shouldUpdate);
    EXPECT_EQ(TextOf(cell, "title")->text(), titles[i]);
    EXPECT_EQ(TextOf(cell, "effect_text")->text(), std::string(titles[i]) + " <color=#ffdb15>" + bonuses[i] + "</color>")
        << "the bonus line begins with the title's word";
    // The full duration as a label: 1800 s / 60 = 30 minutes. The running time is another text,
    // countdown_text being the one for an idle cell.
    EXPECT_EQ(TextOf(cell, "countdown_text")->text(), "30 min");
    EXPECT_EQ(TextOf(cell, "level_text")->text(), "1");
    EXPECT_EQ(TextOf(cell, "level_progress_text")->text(), "0/2");
    EXPECT_TRUE(Shown(cell, "negative_bg"));
    EXPECT_FALSE(Shown(cell, "active_bg"));
    // An idle cell offers exactly one way in: here the video button, with the video picture on it
    // because the record has no ticket.
    EXPECT_FALSE(Shown(cell, "countdown_bg"));
    EXPECT_FALSE(Shown(cell, "bless_free_btn"));
    EXPECT_TRUE(Shown(cell, "bless_ad_btn"));
    EXPECT_TRUE(Shown(cell, "ad_img"));
    EXPECT_FALSE(Shown(cell, "adTicket_img"));
    EXPECT_EQ(TextOf(cell, "ad_btn_text")->text(), "Activate");
  }
}

TEST_F(BlessFormTest, TheFreeActivationRunsTheCountdownSavesAndAsksForTheRedPoint) {
  ForNewRecord();
  // Set before the form opens, so the cell comes up with the free button in place of the video
  // one.
  Bless(EnumBlessType::Health).canFreeActive = true;
  UIBlessForm* form = OpenBless();
  ASSERT_NE(form, nullptr);
  UIBlessCell& cell = *form->_blessCells[1];
  ASSERT_TRUE(Shown(cell, "bless_free_btn"));
  EXPECT_FALSE(Shown(cell, "bless_ad_btn"));
  EXPECT_EQ(TextOf(cell, "free_btn_text")->text(), "Free");
  // Recording starts after the form has opened, so red point requests from the opening are not in
  // the count.
  auto& redPoints = Record<RefreshBattlePrepareFormRedPointEventArgs>();

  Click(game, cell, "bless_free_btn");
  game.RunFrames(1);
  // Read from the save right after the click and its frames, with nothing else done in between
  // that would store the record.
  const Platform::Json saved = SavedRecord()["blessDic"];
  EXPECT_FALSE(Bless(EnumBlessType::Health).canFreeActive);
  // An exact match is possible because the clock stands still unless the test advances it; for the
  // same reason the countdown below still reads the full 30:00.
  EXPECT_EQ(Bless(EnumBlessType::Health).lastActiveTime, Platform::DateTime::Now().ToUnixSeconds());
  EXPECT_EQ(Bless(EnumBlessType::Health).blessExp, 1);
  EXPECT_EQ(redPoints.size(), 1u);
  EXPECT_TRUE(cell.shouldUpdate);
  EXPECT_TRUE(Shown(cell, "active_bg"));
  EXPECT_TRUE(Shown(cell, "countdown_bg"));
  EXPECT_FALSE(Shown(cell, "bless_free_btn"));
  EXPECT_FALSE(Shown(cell, "bless_ad_btn"));
  EXPECT_EQ(TextOf(cell, "countdown_time_text")->text(), "30:00");
  // One activation gives 1 experience of the 2 that level 1 needs. Divided as whole numbers the
  // bar would read 0.
  EXPECT_FLOAT_EQ(cell.behavior()->FindSlider("level_slider")->value(), 0.5f) << "1 of 2, divided as floats";
  // The dictionary is saved as a list of pairs, key first and value second, and the entry looked
  // for has key 2. The flag starts false, so a save without that entry fails as well.
  bool savedInactiveFree = false;
  for (const auto& entry : saved)
    if (entry[0].get<int>() == 2) savedInactiveFree = !entry[1]["canFreeActive"].get<bool>();
  EXPECT_TRUE(savedInactiveFree) << "saved at once";
}

// Walks one blessing over its end: 1000 s gone, then 1800, then 1801. The limit belongs to the
// active side, so a change from "at most" to "less than" in the check would fail here.
TEST_F(BlessFormTest, TheBoundSecondIsStillActiveAndTheNextBringsTheButtonsBack) {
  ForNewRecord();
  UIBlessForm* form = OpenBless();
  ASSERT_NE(form, nullptr);
  UIBlessCell& cell = *form->_blessCells[0];
  Bless(EnumBlessType::Attack).lastActiveTime = Platform::DateTime::Now().ToUnixSeconds() - 1000;
  // The start time was changed behind the open form's back, so the cell is configured again to
  // pick it up.
  cell.ConfigureCell(EnumBlessType::Attack);
  ASSERT_TRUE(cell.shouldUpdate);
  // 1800 - 1000 = 800 s are left, which is 13 minutes and 20 seconds; the bar shows the same rest
  // as a share, about 0.444.
  EXPECT_EQ(TextOf(cell, "countdown_time_text")->text(), "13:20");
  EXPECT_NEAR(cell.behavior()->FindSlider("countdown_slider")->value(), 800.0f / 1800.0f, 1e-5);

  // Now exactly 1800 s have passed. The cell is still running with nothing left to show, and the
  // buttons stay away for this second.
  clock.AdvanceSeconds(800);
  game.RunFrames(1);
  EXPECT_TRUE(cell.shouldUpdate) << "now - start = bless_time is active";
  EXPECT_EQ(TextOf(cell, "countdown_time_text")->text(), "00:00");
  EXPECT_FALSE(Shown(cell, "bless_ad_btn"));

  // At 1801 s the cell stops updating by itself in its next frame; the test does not configure it
  // again.
  clock.AdvanceSeconds(1);
  game.RunFrames(1);
  EXPECT_FALSE(cell.shouldUpdate);
  EXPECT_TRUE(Shown(cell, "bless_ad_btn"));
  EXPECT_FALSE(Shown(cell, "countdown_bg"));
  EXPECT_TRUE(Shown(cell, "negative_bg"));
}

TEST_F(BlessFormTest, AnAdTicketShowsOnTheButtonAndActivatesAtOnceWithoutAVideo) {
  ForNewRecord();
  record().ticketSkipAd = 2;
  UIBlessForm* form = OpenBless();
  ASSERT_NE(form, nullptr);
  UIBlessCell& cell = *form->_blessCells[2];
  EXPECT_TRUE(Shown(cell, "adTicket_img"));
  EXPECT_FALSE(Shown(cell, "ad_img"));
  auto& watched = Record<WatchAdSucceedEventArgs>();
  const int videos = PublisherLibraryStandIn::Instance().CallCount("showReward");

  Click(game, cell, "bless_ad_btn");
  EXPECT_EQ(record().ticketSkipAd, 1);
  EXPECT_TRUE(Bless(EnumBlessType::Income).CheckIsBlessing());
  EXPECT_EQ(PublisherLibraryStandIn::Instance().CallCount("showReward"), videos);
  // The blessing is active at once, but the event is looked for a frame later, when it has been
  // dispatched.
  game.RunFrames(1);
  EXPECT_EQ(watched.size(), 1u);
  // The ticket's use is reported with the name of the place it was spent, which tells the income
  // cell from the others.
  const auto events = TakeDesignEvents();
  EXPECT_NE(std::find(events.begin(), events.end(), "AdTicket:rv_bless_income"), events.end());
  // One of the two tickets is left. At zero the cells would go back to the video picture.
  EXPECT_TRUE(Shown(*form->_blessCells[0], "adTicket_img")) << "the ticket left still shows on the other cells";
}

TEST_F(BlessFormTest, AVideoActivatesWhenItIsWatchedAndAnInterruptedOneOnlyLogs) {
  ForNewRecord();
  UIBlessForm* form = OpenBless();
  ASSERT_NE(form, nullptr);
  UIBlessCell& attack = *form->_blessCells[0];
  UIBlessCell& health = *form->_blessCells[1];
  auto& library = PublisherLibraryStandIn::Instance();
  // Set for the health cell's placement alone, so the attack video further down still ends as
  // watched.
  library.SetRewardedOutcome("rv_bless_health", PublisherLibraryStandIn::RewardedOutcome::CloseOnly);

  Click(game, health, "bless_ad_btn");
  // The warning is the sign that the interrupted video is over. Checking the record earlier would
  // prove nothing, as the video might still be running.
  ASSERT_TRUE(game.RunUntil([&] { return game.log().Contains(LogLevel::Warning, "观看广告中断"); }, 300));
  EXPECT_FALSE(Bless(EnumBlessType::Health).CheckIsBlessing());
  EXPECT_EQ(Bless(EnumBlessType::Health).blessExp, 0);

  // Recorded from here on, so the single event expected below belongs to the attack video.
  auto& watched = Record<WatchAdSucceedEventArgs>();
  Click(game, attack, "bless_ad_btn");
  EXPECT_EQ(library.LastCall("showReward") != nullptr, true);
  // A video takes some frames to answer, unlike a ticket, so the test waits up to 300 frames for
  // the blessing.
  ASSERT_TRUE(game.RunUntil([&] { return Bless(EnumBlessType::Attack).CheckIsBlessing(); }, 300));
  game.RunFrames(2);
  EXPECT_EQ(watched.size(), 1u);
  EXPECT_TRUE(attack.shouldUpdate);
  EXPECT_EQ(Bless(EnumBlessType::Attack).blessExp, 1);
}

TEST_F(BlessFormTest, AtTheHighestLevelTheExperienceGrowsPastItsNeed) {
  ForNewRecord();
  Bless(EnumBlessType::Attack).blessLevel = 10;
  // Already past the 20 that level 10 needs, so the activation has to deal with a surplus and no
  // higher level to move to.
  Bless(EnumBlessType::Attack).blessExp = 25;
  Bless(EnumBlessType::Attack).canFreeActive = true;
  UIBlessForm* form = OpenBless();
  ASSERT_NE(form, nullptr);
  UIBlessCell& cell = *form->_blessCells[0];
  Click(game, cell, "bless_free_btn");
  EXPECT_EQ(Bless(EnumBlessType::Attack).blessLevel, 10);
  // 25 + 1 = 26: the experience is neither capped nor reset. The text shows the surplus, while the
  // bar stops at full although 26 / 20 is 1.3.
  EXPECT_EQ(TextOf(cell, "level_progress_text")->text(), "26/20");
  EXPECT_FLOAT_EQ(cell.behavior()->FindSlider("level_slider")->value(), 1.0f);
  EXPECT_EQ(TextOf(cell, "effect_text")->text(), "Blessing of Might <color=#ffdb15>+32%</color>");
}

TEST_F(BlessFormTest, ALevelWithoutABlessRowIsLoggedAndItsBonusStaysAsLaidOut) {
  ForNewRecord();
  // Levels end at 10, so the table has nothing for 40. The cell logs an error for the bonus and
  // goes on with its other parts.
  Bless(EnumBlessType::Health).blessLevel = 40;
  UIBlessForm* form = OpenBless();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(game.log().Contains(LogLevel::Error, "bless level 40 has no Bless row"));
  EXPECT_EQ(TextOf(*form->_blessCells[1], "level_text")->text(), "40");
  EXPECT_TRUE(Shown(*form->_blessCells[1], "bless_ad_btn")) << "the rest of the cell still works";
}

TEST_F(BlessFormTest, TheCloseButtonClosesThePopup) {
  UIBlessForm* form = OpenBless();
  ASSERT_NE(form, nullptr);
  ASSERT_NE(form->closeButton, nullptr);
  ASSERT_TRUE(game.Click(form->closeButton->gameObject()));
  // Closing takes effect over the next frames, so the form is looked for after two of them.
  game.RunFrames(2);
  EXPECT_FALSE(IsOpen(EnumUIForm::UIBlessForm));
}

// Bless levels that ask for no experience.
class BlessLevelsOfNoExpTest : public Testing::MetaFormRig {
 protected:
  // Puts its own Bless table into the package the game boots with, since the tables are read
  // during the boot. In each row the level comes first, then the experience it needs, here 0, then
  // the three bonuses.
  BlessLevelsOfNoExpTest() : MetaFormRig(PackageWith({{"Bless", "\t1\t0\t0.05\t0.05\t0.1\n\t2\t0\t0.1\t0.1\t0.2\n"}})) {}
};

TEST_F(BlessLevelsOfNoExpTest, AnExperienceBarOfNoNeedReadsEmpty) {
  record().blessDic.at(EnumBlessType::Attack) = Data::PlayerBlessData();
  UIBlessForm* form = Open<UIBlessForm>(EnumUIForm::UIBlessForm);
  ASSERT_NE(form, nullptr);
  UIBlessCell& cell = *form->_blessCells[0];
  // Dividing 0 by 0 as floats gives NaN, which would not equal 0. The bar must read empty instead,
  // and the text still shows both numbers.
  EXPECT_FLOAT_EQ(cell.behavior()->FindSlider("level_slider")->value(), 0.0f);
  EXPECT_EQ(cell.behavior()->FindTextMeshProUGUI("level_progress_text")->text(), "0/0");
}

}  // namespace
}  // namespace Corvel
