// The research tab of the dungeon page on its shipped template and Research table, in the booted
// game: unlock order, red-bottle prices, the boosting hint, the maximum, a stale button, the
// scroll position and the handlers kept across openings.
#include <gtest/gtest.h>

#include <string>

#include "data/modules/DataLevel.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "screens/meta/dungeons/UIDungeonsForm.h"
#include "shell/events/HideGuidePrintFingerEventArgs.h"
#include "shell/events/MainFormTitleChangeEventArgs.h"
#include "shell/events/ShowGuidePrintFingerEventArgs.h"
#include "tests/screens/meta/MetaPagesRig.h"

namespace Corvel {
namespace {

using Data::GuideStep;

// Node path of the list that holds the attribute slots, relative to the page. It ends in a slash,
// because Cell and the arrow checks append to it.
const std::string Slots = "adapt/research_tab/research_panel/unit_upgrade_area/Viewport/unit_upgrade_info/";

// The slot number occurs twice, in the area and in the cell within it: slot 2 gives
// "UIUnitUpgradeArea2/UIUnitUpgradeAttrCell_2/". Slots count from 1, and the result ends in a
// slash.
std::string Cell(int slot) {
  return Slots + "UIUnitUpgradeArea" + std::to_string(slot) + "/UIUnitUpgradeAttrCell_" + std::to_string(slot) + "/";
}

class ResearchTab : public Testing::MetaPagesRig {
 protected:
  // Writes bottles and guide steps before opening, since the buttons are laid out from the record,
  // then taps over to the research tab. It keeps the page for the helpers below.
  UIDungeonsForm* OpenResearch(int redBottles, bool guideDone = true) {
    User().redBottleNum = redBottles;
    User().GuideInfo[GuideStep::DungeonUnlock] = true;
    User().GuideInfo[GuideStep::ResearchShow] = guideDone;
    page = Open<UIDungeonsForm>(EnumUIForm::UIDungeonsForm);
    // Leaves before the tap, which goes through the page pointer.
    if (page == nullptr) return nullptr;
    Tap(*page, "adapt/tabs/research_toggle");
    return page;
  }
  // Lays the selected unit out again. A test that changes the record directly needs this, because
  // the open page does not follow such changes by itself.
  void Refill() {
    page->Research().SetUnitUpgradeInfo(page->Research().SelectedUnit(), true, true);
    game.RunFrames(1);
  }
  std::string Button(int slot) { return Cell(slot) + "upgrade_btn"; }
  bool Interactable(int slot) { return At<Platform::Button>(*page, Button(slot))->interactable(); }
  // Covered means the cover is up and both the attribute and the button are gone; the cover alone
  // would not show that the slot is closed.
  bool Covered(int slot) {
    return Shown(*page, Cell(slot) + "cover") && !Shown(*page, Cell(slot) + "attr") && !Shown(*page, Button(slot));
  }
  // Set by OpenResearch, so the helpers that read it work only after that call. Closing the form
  // does not clear it; the next opening replaces it.
  UIDungeonsForm* page = nullptr;
};

TEST_F(ResearchTab, AFreshRecordOffersTheFirstAttributeOfEachUnitForTenBottles) {
  std::vector<std::string> titles;
  Watch<MainFormTitleChangeEventArgs>([&](const auto& e) { titles.push_back(e.SingleTitle); });
  // Ten bottles are exactly the first price, so an enabled button also shows that having just
  // enough counts as enough.
  ASSERT_NE(OpenResearch(10), nullptr);
  EXPECT_FALSE(Shown(*page, "adapt/events_tab"));
  EXPECT_TRUE(Shown(*page, "adapt/research_tab"));
  ASSERT_FALSE(titles.empty());
  EXPECT_EQ(titles.back(), "UIMainForm_ResearchTitle");
  for (int unit = 1; unit <= 5; ++unit) {
    ASSERT_TRUE(Tap(*page, "adapt/research_tab/units/unit_" + std::to_string(unit)));
    EXPECT_EQ(page->Research().SelectedUnit(), unit);
    EXPECT_EQ(TextAt(*page, Button(1) + "/btn_name"), "Unlock") << "unit " << unit;
    EXPECT_EQ(TextAt(*page, Button(1) + "/price_info/price"), "10");
    EXPECT_TRUE(Interactable(1));
    // The second attribute stays covered as long as the first one of the same unit is locked.
    EXPECT_TRUE(Covered(2)) << "unit " << unit;
  }
  // The warrior has five attributes: the sixth slot is hidden and the fifth has no arrow.
  ASSERT_TRUE(Tap(*page, "adapt/research_tab/units/unit_1"));
  EXPECT_TRUE(Shown(*page, Slots + "UIUnitUpgradeArea5"));
  EXPECT_FALSE(Shown(*page, Slots + "UIUnitUpgradeArea5/UIUpgradeUnitAttrArrowCell"));
  EXPECT_TRUE(Shown(*page, Slots + "UIUnitUpgradeArea4/UIUpgradeUnitAttrArrowCell"));
  EXPECT_FALSE(Shown(*page, Slots + "UIUnitUpgradeArea6"));
  ASSERT_TRUE(Tap(*page, "adapt/research_tab/units/unit_4"));
  EXPECT_TRUE(Shown(*page, Slots + "UIUnitUpgradeArea6")) << "the wizard has six";
}

TEST_F(ResearchTab, UnlockingAndUpgradingPayTheLevelsPrice) {
  ASSERT_NE(OpenResearch(10), nullptr);
  ASSERT_TRUE(Tap(*page, Button(1)));
  // The unlock costs p(1) = 10 and leaves 0 bottles. It sets the unlocked flag and stores level 1,
  // so buying the attribute is not yet a raise to level 2.
  EXPECT_EQ(User().redBottleNum, 0);
  EXPECT_TRUE(User().unitUpgradeDic.at(1).at(101));
  EXPECT_EQ(User().unitLevelDic.at(101), 1);
  EXPECT_EQ(TextAt(*page, Button(1) + "/btn_name"), "Upgrade");
  EXPECT_EQ(TextAt(*page, Button(1) + "/price_info/price"), "10") << "the first upgrade after the unlock costs p(1) again";
  EXPECT_EQ(TextAt(*page, Cell(1) + "attr_des/des"), Module<Data::DataLevel>().GetResearchData(101)->Description());
  // With 0 bottles against a price of 10, the button goes off and the price turns red in the same
  // redraw that follows the purchase.
  EXPECT_FALSE(Interactable(1));
  EXPECT_EQ(At<Platform::Text>(*page, Button(1) + "/price_info/price")->color(), Platform::Color::FromBytes(0xff, 0x43, 0x43));
  // Changed behind the page's back, hence the Refill on the next line before the button can be
  // tapped.
  User().redBottleNum = 100;
  Refill();
  ASSERT_TRUE(Tap(*page, Button(1)));
  EXPECT_EQ(User().unitLevelDic.at(101), 2);
  // 100 - 10 = 90: the upgrade from level 1 pays the price of the level it leaves. The new price,
  // 15, is that of level 2.
  EXPECT_EQ(User().redBottleNum, 90);
  EXPECT_EQ(TextAt(*page, Button(1) + "/price_info/price"), "15");
}

TEST_F(ResearchTab, AnUnlockedAttributeDescribesItsValueAtItsLevel) {
  for (int id = 501; id <= 504; ++id) User().unitUpgradeDic[5][id] = true;
  // Level 5 is what the chain asks of an attribute before the next one can open, so 504 follows in
  // the order the game itself allows.
  User().unitLevelDic[503] = 5;
  User().unitLevelDic[504] = 2;
  // Without bottles nothing can be bought, which shows that the description does not depend on
  // whether the next level can be paid.
  ASSERT_NE(OpenResearch(0), nullptr);
  ASSERT_TRUE(Tap(*page, "adapt/research_tab/units/unit_5"));
  // Research 504: Base 10 + GrowthRate 3 x (2 - 1), in "Group heal power (v)."
  EXPECT_EQ(TextAt(*page, Cell(4) + "attr_des/des"), "Group heal power 13.");
  EXPECT_EQ(TextAt(*page, Cell(1) + "attr_des/des"), "Attack x1.1.") << "no stored level counts as level 1";
}

TEST_F(ResearchTab, TheNextAttributeWaitsForLevelFive) {
  User().unitUpgradeDic[1][101] = true;
  // One level short of the 5 that opens the next attribute, so a single upgrade crosses the limit.
  User().unitLevelDic[101] = 4;
  ASSERT_NE(OpenResearch(1000), nullptr);
  // The title is read from the table, so the expected hint follows a change of wording there.
  const std::string title = Module<Data::DataLevel>().GetResearchData(101)->Title();
  EXPECT_EQ(TextAt(*page, Cell(2) + "attr_des/des"), "Raise " + title + " to level 5 to unlock");
  EXPECT_TRUE(Shown(*page, Cell(2) + "lock_btn_image"));
  EXPECT_FALSE(Shown(*page, Button(2)));
  // Raises 101 from 4 to 5. The second slot must change in the same redraw: the hint and the lock
  // go, and the unlock button comes.
  ASSERT_TRUE(Tap(*page, Button(1)));
  EXPECT_EQ(User().unitLevelDic.at(101), 5);
  EXPECT_EQ(TextAt(*page, Button(2) + "/btn_name"), "Unlock");
  EXPECT_FALSE(Shown(*page, Cell(2) + "lock_btn_image"));
  EXPECT_EQ(TextAt(*page, Cell(2) + "attr_des/des"), "");
  // Opening the second slot does not reach the third, whose own predecessor is still locked.
  EXPECT_TRUE(Covered(3));
}

TEST_F(ResearchTab, AtTheMaximumOnlyMaxShows) {
  User().unitUpgradeDic[1][101] = true;
  // The maximum comes from the table, while the last check expects 20; changing the table's
  // maximum means changing that number too.
  User().unitLevelDic[101] = Module<Data::DataLevel>().GetResearchData(101)->MaxLevel();
  // Far more bottles than any price in reach, so a button that is off can only be due to the
  // maximum.
  ASSERT_NE(OpenResearch(100000), nullptr);
  EXPECT_TRUE(Shown(*page, Button(1) + "/max_level_info"));
  EXPECT_FALSE(Shown(*page, Button(1) + "/price_info"));
  EXPECT_FALSE(Shown(*page, Button(1) + "/btn_name"));
  EXPECT_FALSE(Interactable(1));
  // Called directly, since the button is off. The handler has to stop at the maximum by itself,
  // taking no bottles and storing no level 21.
  page->Research().OnUpgradeUnitAttrClick(101, 1);
  EXPECT_EQ(User().redBottleNum, 100000);
  EXPECT_EQ(User().unitLevelDic.at(101), 20);
}

TEST_F(ResearchTab, AStaleButtonNeverSellsALevelTheBottlesDoNotCover) {
  ASSERT_NE(OpenResearch(9 + 1), nullptr);
  ASSERT_TRUE(Interactable(1));
  User().redBottleNum = 9;  // spent elsewhere; the button was laid out before
  // The tap still gets through, because the button was laid out with 10 bottles; the purchase must
  // check the 9 that are really there.
  ASSERT_TRUE(Tap(*page, Button(1)));
  EXPECT_EQ(User().redBottleNum, 9);
  // The record has an entry for the attribute but it stays locked, and no level is stored for it.
  EXPECT_FALSE(User().unitUpgradeDic.at(1).at(101));
  EXPECT_EQ(User().unitLevelDic.count(101), 0u);
  EXPECT_FALSE(Interactable(1)) << "the tap lays the button out again";
}

TEST_F(ResearchTab, SwitchingUnitsScrollsToTheTopAndAnUpgradeKeepsThePlace) {
  ASSERT_NE(OpenResearch(1000), nullptr);
  auto* scroll = At<Platform::ScrollRect>(*page, "adapt/research_tab/research_panel/unit_upgrade_area");
  ASSERT_NE(scroll, nullptr);
  // Normalized scroll positions run from 0 at the bottom to 1 at the top, so 0.25 differs clearly
  // from the place a reset would give.
  scroll->SetVerticalNormalizedPosition(0.25f);
  // The upgrade lays the same unit out again, and that must not move the list; choosing another
  // unit below goes to 1, the top.
  ASSERT_TRUE(Tap(*page, Button(1)));
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 0.01f);
  ASSERT_TRUE(Tap(*page, "adapt/research_tab/units/unit_2"));
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 0.01f);
}

TEST_F(ResearchTab, OpeningTheTabAgainChoosesTheFirstUnitWithOneHandlerEach) {
  // Opens the page several times, so that handlers added on each opening without being removed
  // would pile up and show in the count at the end.
  for (int opening = 0; opening < 3; ++opening) {
    ASSERT_NE(OpenResearch(1000), nullptr);
    ASSERT_TRUE(Tap(*page, "adapt/research_tab/units/unit_3"));
    EXPECT_EQ(page->Research().SelectedUnit(), 3);
    // Leaving the tab and coming back is tested within one opening: the choice has to fall from
    // unit 3 to unit 1, and the toggle has to agree with it.
    Tap(*page, "adapt/tabs/events_toggle");
    Tap(*page, "adapt/tabs/research_toggle");
    EXPECT_EQ(page->Research().SelectedUnit(), 1);
    EXPECT_TRUE(At<Platform::Toggle>(*page, "adapt/research_tab/units/unit_1")->isOn());
    Close(EnumUIForm::UIDungeonsForm);
  }
  ASSERT_NE(OpenResearch(1000), nullptr);
  for (int unit = 1; unit <= 5; ++unit)
    EXPECT_EQ(At<Platform::Toggle>(*page, "adapt/research_tab/units/unit_" + std::to_string(unit))->onValueChanged().listenerCount(), 1)
        << "unit " << unit;
}

TEST_F(ResearchTab, TheGuidePointsAtTheFirstResearchUntilItIsBought) {
  std::vector<GuideStep> fingers;
  // Watched before the page opens, because the first finger is shown while the tabs are being set
  // up.
  Watch<ShowGuidePrintFingerEventArgs>([&](const auto& e) { fingers.push_back(e.guideStep); });
  int* hidden = Count<HideGuidePrintFingerEventArgs>();
  ASSERT_NE(OpenResearch(10, false), nullptr);
  ASSERT_GE(fingers.size(), 2u) << "once on the research toggle, once on the first button";
  EXPECT_EQ(fingers.back(), GuideStep::ResearchShow);
  // Ten bottles pay for exactly this purchase. It completes the guide step and hides the finger
  // once.
  ASSERT_TRUE(Tap(*page, Button(1)));
  EXPECT_TRUE(User().GuideInfo.at(GuideStep::ResearchShow));
  EXPECT_EQ(*hidden, 1);
}

}  // namespace
}  // namespace Corvel
