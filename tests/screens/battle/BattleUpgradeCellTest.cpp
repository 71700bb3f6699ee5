// In-battle unit upgrades: the price and value tables, and a unit kind's cell on the shipped HUD
// in the booted game: paying with food, the free upgrade, the unit cap, the summon guide, and a
// fresh run starting again from the first prices.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/render/Sprite.h"
#include "screens/battle/InBattleUpgradeRules.h"
#include "screens/battle/UIBattleUnitUpgradeInfoCell.h"
#include "screens/battle/UIBattlingForm.h"
#include "shell/events/BattleFoodChangeEventArgs.h"
#include "shell/events/BattleFormOurUnitNumEventArgs.h"
#include "shell/events/BattleFormUnitFreeUpgradeEventArgs.h"
#include "shell/events/BattleStateChangedEventArgs.h"
#include "shell/events/BattleUnitUpgradeEventArgs.h"
#include "shell/events/DailyTaskValueChangeEventArgs.h"
#include "shell/events/FoodDropEventArgs.h"
#include "shell/events/HideGuidePrintFingerEventArgs.h"
#include "shell/events/RefreshUnitPowerLevelCellEventArgs.h"
#include "shell/events/SendTroopEventArgs.h"
#include "shell/forms/UIBattlingParam.h"
#include "tests/screens/battle/BattleScreensRig.h"

namespace Corvel {
namespace {

using Rules = InBattleUpgradeRules;
using Data::LevelType;

TEST(InBattleUpgradeRules, PricesGrowPerUpgradeAndPerUnlockedKind) {
  struct Case {
    AttrUpgradeType kind;
    int unlockOrder, bought, free;
    float price;
  };
  const Case cases[] = {
      {AttrUpgradeType::Unit, 1, 0, 0, 3},          {AttrUpgradeType::Unit, 1, 1, 0, 4.2f},
      {AttrUpgradeType::Unit, 1, 2, 0, 5.88f},      {AttrUpgradeType::Unit, 1, 3, 0, 8.232f},
      {AttrUpgradeType::Power, 1, 0, 0, 4},         {AttrUpgradeType::Power, 1, 1, 0, 5.92f},
      {AttrUpgradeType::Power, 1, 2, 0, 8.7616f},   {AttrUpgradeType::Health, 1, 0, 0, 5},
      {AttrUpgradeType::Health, 1, 1, 0, 7.4f},     {AttrUpgradeType::Health, 1, 2, 0, 10.952f},
      {AttrUpgradeType::AtkSpeed, 1, 0, 0, 6},      {AttrUpgradeType::AtkSpeed, 1, 1, 0, 9.72f},
      {AttrUpgradeType::AtkSpeed, 1, 2, 0, 15.7464f},
      // The first unlocked kind costs 25 times as much.
      {AttrUpgradeType::Unit, 2, 0, 0, 75},         {AttrUpgradeType::Power, 2, 0, 0, 100},
      {AttrUpgradeType::Health, 2, 0, 0, 125},      {AttrUpgradeType::AtkSpeed, 2, 0, 0, 150},
      // A free upgrade raises t and f together: the price stays.
      {AttrUpgradeType::Power, 1, 1, 1, 4},         {AttrUpgradeType::Unit, 1, 3, 1, 5.88f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Rules::Price(c.kind, c.unlockOrder, c.bought, c.free), c.price, c.price * 1e-6f)
        << static_cast<int>(c.kind) << " n=" << c.unlockOrder << " t=" << c.bought << " f=" << c.free;
}

TEST(InBattleUpgradeRules, ValuesUnlockPricesAndAffordability) {
  EXPECT_FLOAT_EQ(Rules::Value(AttrUpgradeType::Unit, 1, 0), 1);
  EXPECT_FLOAT_EQ(Rules::Value(AttrUpgradeType::Unit, 3, 4), 5);
  EXPECT_FLOAT_EQ(Rules::Value(AttrUpgradeType::Power, 1, 1), 1.22f);
  EXPECT_FLOAT_EQ(Rules::Value(AttrUpgradeType::Power, 2, 0), 10);
  EXPECT_FLOAT_EQ(Rules::Value(AttrUpgradeType::Health, 3, 1), 118);
  EXPECT_FLOAT_EQ(Rules::Value(AttrUpgradeType::AtkSpeed, 4, 2), 1.05f * 1.05f);

  const float unlockPrices[] = {2500, 25000, 250000, 2500000};
  for (int kinds = 1; kinds <= 4; ++kinds) EXPECT_FLOAT_EQ(Rules::UnlockPrice(kinds), unlockPrices[kinds - 1]);

  EXPECT_TRUE(Rules::Affords(4, 4)) << "food equal to the price is enough";
  EXPECT_FALSE(Rules::Affords(3.99f, 4));
  // Far enough into a run the price leaves the float range: never affordable, not a huge number.
  const float huge = Rules::Price(AttrUpgradeType::AtkSpeed, 5, 400, 0);
  EXPECT_TRUE(std::isinf(huge));
  EXPECT_FALSE(Rules::Affords(std::numeric_limits<float>::max(), huge));
  EXPECT_FALSE(Rules::Affords(std::numeric_limits<float>::infinity(), huge));
}

// The shipped HUD opened for a main-line battle, its first cell started, and the cell's events
// on tape.
class UpgradeCell : public ::testing::Test {
 protected:
  void SetUp() override {
    hud = screens.Open<UIBattlingForm>(EnumUIForm::UIBattlingForm,
                                       Platform::UserData(UIBattlingParam::Create(false, LevelType::MainLine, 1, 1, 1)));
    ASSERT_NE(hud, nullptr);
    cell = hud->firstCell();
    ASSERT_NE(cell, nullptr);
    screens.RunFrames(2);
    screens.Tape<FoodDropEventArgs>("FoodDrop");
    screens.Tape<SendTroopEventArgs>("SendTroop");
    screens.Tape<BattleUnitUpgradeEventArgs>("Upgrade");
    screens.Tape<DailyTaskValueChangeEventArgs>("Task");
    screens.Tape<BattleFormUnitFreeUpgradeEventArgs>("Free");
    screens.Tape<HideGuidePrintFingerEventArgs>("HideFinger");
  }
  void SetFood(float food) {
    screens.Fire(FoodDropEventArgs::Create(BIorF(food) - hud->battleFoodGot, Platform::Vector2{0, 0}));
    screens.RunFrames(1);
    screens.ClearTape();
  }
  void Press(AttrUpgradeType kind) {
    ASSERT_TRUE(screens.Click(cell->ButtonOf(kind).button.Get()));
    screens.RunFrames(2);
  }
  std::string PriceText(AttrUpgradeType kind) const { return cell->ButtonOf(kind).price->text(); }

  Testing::BattleScreensRig screens;
  UIBattlingForm* hud = nullptr;
  UIBattleUnitUpgradeInfoCell* cell = nullptr;
};

TEST_F(UpgradeCell, AnUpgradeIsPaidInFoodAndRaisesItsPriceAndValue) {
  SetFood(20);
  EXPECT_EQ(PriceText(AttrUpgradeType::Power), "4");
  Press(AttrUpgradeType::Power);
  EXPECT_EQ(screens.Taped(), (std::vector<std::string>{"FoodDrop -4 -", "Upgrade 1 1.22 1", "Task 2"}));
  EXPECT_FLOAT_EQ(hud->battleFoodGot.f, 16);
  EXPECT_EQ(PriceText(AttrUpgradeType::Power), "5") << "5.92 shows its whole part";
  EXPECT_EQ(cell->UpgradeTime(AttrUpgradeType::Power), 1);

  screens.ClearTape();
  Press(AttrUpgradeType::Unit);
  EXPECT_EQ(screens.Taped(), (std::vector<std::string>{"FoodDrop -3 -", "SendTroop 1 false", "Upgrade 0 2 1", "Task 1",
                                                      "HideFinger"}));
  EXPECT_EQ(cell->ButtonOf(AttrUpgradeType::Unit).value->text(), "2");
  EXPECT_EQ(PriceText(AttrUpgradeType::Unit), "4");
}

TEST_F(UpgradeCell, TooLittleFoodLeavesTheButtonRedAndAClickBuysNothing) {
  SetFood(5.5f);
  const auto& health = cell->ButtonOf(AttrUpgradeType::Health);
  EXPECT_TRUE(health.button->interactable()) << "5.5 food affords the health price of 5";
  EXPECT_FALSE(cell->ButtonOf(AttrUpgradeType::AtkSpeed).button->interactable());
  EXPECT_EQ(cell->ButtonOf(AttrUpgradeType::AtkSpeed).price->color(), UIBattleUnitUpgradeInfoCell::insufficientFundsColor);
  cell->Upgrade(AttrUpgradeType::AtkSpeed);
  screens.RunFrames(2);
  EXPECT_TRUE(screens.Taped().empty());
  EXPECT_EQ(cell->UpgradeTime(AttrUpgradeType::AtkSpeed), 0);
}

TEST_F(UpgradeCell, AFreeUpgradeCostsNothingAndLeavesThePriceWhereItWas) {
  SetFood(0);
  screens.Fire(BattleFormUnitFreeUpgradeEventArgs::Create(true));
  const auto& power = cell->ButtonOf(AttrUpgradeType::Power);
  EXPECT_TRUE(power.freeLabel.Get()->activeSelf());
  EXPECT_FALSE(power.priceLabel.Get()->activeSelf());
  EXPECT_TRUE(power.button->interactable()) << "a pending free upgrade is affordable without food";
  screens.ClearTape();

  Press(AttrUpgradeType::Power);
  EXPECT_EQ(screens.Taped(), (std::vector<std::string>{"Free false", "Upgrade 1 1.22 1", "Task 2"}));
  EXPECT_EQ(PriceText(AttrUpgradeType::Power), "4");
  EXPECT_EQ(cell->FreeUpgradeTime(AttrUpgradeType::Power), 1);
  EXPECT_FALSE(power.freeLabel.Get()->activeSelf());
  EXPECT_FALSE(cell->isFreeUpgrade);
  EXPECT_FALSE(power.button->interactable()) << "without food the next one is not free";
}

TEST_F(UpgradeCell, AtTheUnitCapTheSpawnButtonIsGreyAndAClickOnlyPlaysItsSound) {
  SetFood(1000);
  screens.Fire(BattleFormOurUnitNumEventArgs::Create(cell->ourUnitMaxNum));
  Platform::Button* spawn = cell->ButtonOf(AttrUpgradeType::Unit).button.Get();
  EXPECT_FALSE(spawn->interactable());
  auto* icon = spawn->transform().Find("UpgradePrice/Icon")->gameObject().GetComponent<Platform::Image>();
  ASSERT_NE(icon->sprite(), nullptr) << "the greyed meat exists in its atlas";
  cell->Upgrade(AttrUpgradeType::Unit);
  screens.RunFrames(2);
  EXPECT_TRUE(screens.Taped().empty());

  screens.Fire(BattleFormOurUnitNumEventArgs::Create(cell->ourUnitMaxNum - 1));
  EXPECT_TRUE(spawn->interactable());
}

TEST_F(UpgradeCell, TheFirstSpawnCompletesTheSummonGuideAndALevelChangeKeepsTheCell) {
  ASSERT_TRUE(screens.player().CheckGuideShouldBeShow(Data::GuideStep::SummonUnit));
  SetFood(100);
  Press(AttrUpgradeType::Unit);
  EXPECT_FALSE(screens.player().CheckGuideShouldBeShow(Data::GuideStep::SummonUnit));
  EXPECT_EQ(screens.Taped("HideFinger").size(), 1u);
  Press(AttrUpgradeType::Unit);
  EXPECT_EQ(screens.Taped("HideFinger").size(), 1u) << "the guide is done once";

  screens.Fire(RefreshUnitPowerLevelCellEventArgs::Create());
  EXPECT_EQ(cell->UpgradeTime(AttrUpgradeType::Unit), 2);
  EXPECT_EQ(PriceText(AttrUpgradeType::Unit), "5");
}

TEST_F(UpgradeCell, HoldingAButtonRepeatsTheUpgradeAndEachRepeatIsPaid) {
  // The summon guide would take every press outside its hole.
  screens.user().GuideInfo[Data::GuideStep::SummonUnit] = true;
  screens.Fire(HideGuidePrintFingerEventArgs::Create());
  SetFood(10000);
  // The power button of the first cell, on the 750 x 1560 screen (y up).
  const float x = 12 + 152 + 144 + 69, y = 12 + 96 + 6 + 52;
  screens.rig.game().engine().input().PointerDown(x, y);
  screens.RunFrames(50);
  screens.rig.game().engine().input().PointerUp(x, y);
  screens.RunFrames(3);
  const size_t upgrades = screens.Taped("Upgrade").size();
  EXPECT_GE(upgrades, 5u) << "half a second to start, then every tenth";
  EXPECT_LE(upgrades, 7u);
  EXPECT_EQ(screens.Taped("FoodDrop").size(), upgrades);
  EXPECT_EQ(cell->UpgradeTime(AttrUpgradeType::Power), static_cast<int>(upgrades));
}

TEST_F(UpgradeCell, AFreshRunStartsTheFirstKindAtItsFirstPrices) {
  SetFood(1000);
  Press(AttrUpgradeType::Power);
  Press(AttrUpgradeType::AtkSpeed);
  screens.Fire(BattleStateChangedEventArgs::Create(BattleState::Battling, BattleState::Stop));
  screens.RunFrames(2);
  ASSERT_FALSE(Testing::BattleScreensRig::IsOpen(EnumUIForm::UIBattlingForm));
  hud = screens.Open<UIBattlingForm>(EnumUIForm::UIBattlingForm,
                                     Platform::UserData(UIBattlingParam::Create(false, LevelType::MainLine, 1, 1, 1)));
  ASSERT_EQ(hud->firstCell(), cell) << "the form instance is reused";
  EXPECT_EQ(hud->Cells().size(), 1u);
  const char* prices[] = {"3", "4", "5", "6"};
  for (const auto& kind : Rules::Kinds()) EXPECT_EQ(PriceText(kind.type), prices[static_cast<int>(kind.type)]);
}

}  // namespace
}  // namespace Corvel
