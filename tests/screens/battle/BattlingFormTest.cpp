// The battling HUD on its shipped template in the booted game: the run's totals, the army count,
// buying a unit kind through the turntable and the choice, the chest and boss timers, the
// speed-up and its displays, and a reopened form starting a new run.
#include <gtest/gtest.h>

#include "data/modules/UnitData.h"
#include "platform/engine/Time.h"
#include "platform/services/PublisherLibraryStandIn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/battle/UIBattleUnitUpgradeInfoCell.h"
#include "screens/battle/UIBattlingForm.h"
#include "screens/battle/UIChooseUnitForm.h"
#include "screens/battle/UILuckyUnitForm.h"
#include "screens/battle/UIUnitDetailInfoCell.h"
#include "shell/events/BattleCoinChangeEventArgs.h"
#include "shell/events/BattleFoodChangeEventArgs.h"
#include "shell/events/BattleFormOurUnitMaxNumChangeEventArgs.h"
#include "shell/events/BattleRedBottleChangeEventArgs.h"
#include "shell/events/BattleSpeedUpBonusNumChangeEvent.h"
#include "shell/events/BattleUnitUpgradeEventArgs.h"
#include "shell/events/BossLevelStateEventArgs.h"
#include "shell/events/ChangeOurUnitNumEventArgs.h"
#include "shell/events/ChooseUnitCellEventArgs.h"
#include "shell/events/CoinDropEventArgs.h"
#include "shell/events/DailyTaskValueChangeEventArgs.h"
#include "shell/events/DungeonLevelEnemyDieEventArgs.h"
#include "shell/events/FoodDropEventArgs.h"
#include "shell/events/LevelSpeedUpEventArgs.h"
#include "shell/events/LoadBossLevelEventArgs.h"
#include "shell/events/LoadLevelEventArgs.h"
#include "shell/events/RedBottleDropEventArgs.h"
#include "shell/events/SendTroopEventArgs.h"
#include "shell/events/ShowGuidePrintFingerEventArgs.h"
#include "shell/forms/UIBattlingParam.h"
#include "tests/screens/battle/BattleScreensRig.h"

namespace Corvel {
namespace {

using Data::LevelType;
using Testing::BattleScreensRig;

class BattlingForm : public ::testing::Test {
 protected:
  // Opens the HUD and lets its opening events go by.
  UIBattlingForm* OpenHud(LevelType type = LevelType::MainLine, int episode = 1, int level = 1) {
    auto* hud = screens.Open<UIBattlingForm>(EnumUIForm::UIBattlingForm,
                                             Platform::UserData(UIBattlingParam::Create(false, type, episode, level, 1)));
    screens.RunFrames(2);
    return hud;
  }
  void Drop(float food) {
    screens.Fire(FoodDropEventArgs::Create(BIorF(food), Platform::Vector2{0, 0}));
    screens.RunFrames(1);
  }
  // Buys the next kind and takes the first offer of the choice; the unit id taken.
  int BuyUnitKind(UIBattlingForm& hud) {
    EXPECT_TRUE(screens.Click(hud.unlockNewUnitButton()));
    EXPECT_TRUE(screens.RunUntil([] { return BattleScreensRig::IsOpen(EnumUIForm::UILuckyUnitForm); }, 5));
    auto* wheel = BattleScreensRig::Form<UILuckyUnitForm>(EnumUIForm::UILuckyUnitForm);
    EXPECT_TRUE(screens.Click(wheel->continueButton()));
    EXPECT_TRUE(screens.RunUntil([] { return BattleScreensRig::IsOpen(EnumUIForm::UIChooseUnitForm); }, 200));
    UIUnitDetailInfoCell* first = BattleScreensRig::Form<UIChooseUnitForm>(EnumUIForm::UIChooseUnitForm)->Cells()[0];
    const int unitId = first->unitData->Id();
    EXPECT_TRUE(screens.Click(first->button()));
    screens.RunFrames(3);
    return unitId;
  }

  BattleScreensRig screens;
};

TEST_F(BattlingForm, OpeningStartsTheRunFromTheWorkshopAndAnnouncesItsTotals) {
  screens.Tape<BattleCoinChangeEventArgs>("Coins");
  screens.Tape<BattleFoodChangeEventArgs>("Food");
  screens.Tape<BattleFormOurUnitMaxNumChangeEventArgs>("Cap");
  screens.Tape<ShowGuidePrintFingerEventArgs>("Finger");
  const int enteredBefore = screens.user().MainLineEnterCount;
  UIBattlingForm* hud = OpenHud();
  ASSERT_NE(hud, nullptr);
  screens.RunFrames(1);
  // A new player's workshop: 10 start food and room for 10 units.
  EXPECT_EQ(screens.Taped("Coins"), (std::vector<std::string>{"Coins 0"}));
  EXPECT_EQ(screens.Taped("Food"), (std::vector<std::string>{"Food 10"}));
  EXPECT_EQ(screens.Taped("Cap"), (std::vector<std::string>{"Cap 10"}));
  EXPECT_EQ(screens.Taped("Finger - 2").size(), 1u) << "the summon guide points at the first spawn button";
  EXPECT_EQ(hud->armyNumText()->text(), "0/10");
  EXPECT_EQ(hud->unlockPriceText()->text(), "2.5K");
  EXPECT_FALSE(hud->targetInfoText()->gameObject().activeSelf()) << "no target line on the main line";
  EXPECT_FALSE(hud->treasureChestButton()->gameObject().activeSelf());
  EXPECT_EQ(hud->Cells().size(), 1u);
  EXPECT_EQ(screens.user().MainLineEnterCount, enteredBefore + 1);
}

TEST_F(BattlingForm, DropsAddUpFoodNeverGoesNegativeAndRedBottlesAreSet) {
  UIBattlingForm* hud = OpenHud(LevelType::Dungeon, 1, 1);
  ASSERT_NE(hud, nullptr);
  screens.Tape<BattleFoodChangeEventArgs>("Food");
  screens.Tape<BattleRedBottleChangeEventArgs>("Bottles");
  Drop(5);
  Drop(-100);
  screens.Fire(RedBottleDropEventArgs::Create(5));
  screens.Fire(RedBottleDropEventArgs::Create(7));
  EXPECT_EQ(screens.Taped(), (std::vector<std::string>{"Food 15", "Food 0", "Bottles 5", "Bottles 7"}));
  EXPECT_EQ(hud->battleRedBottleGot, 7);

  EXPECT_TRUE(hud->targetInfoText()->gameObject().activeSelf());
  const std::string start = hud->targetInfoText()->text();
  screens.Fire(DungeonLevelEnemyDieEventArgs::Create());
  EXPECT_EQ(hud->dungeonLevelEnemyKilledNum, 1);
  EXPECT_NE(hud->targetInfoText()->text(), start);
  EXPECT_NE(hud->targetInfoText()->text().find("1/"), std::string::npos);
}

TEST_F(BattlingForm, TheArmyCountIsHeldToTheCapOnlyWhereItIsShown) {
  UIBattlingForm* hud = OpenHud();
  for (int i = 0; i < 12; ++i) GameEntry::Event->Fire(this, ChangeOurUnitNumEventArgs::Create(1));
  screens.RunFrames(1);
  EXPECT_FLOAT_EQ(hud->currentUnitNum, 12);
  EXPECT_EQ(hud->armyNumText()->text(), "10/10");
  for (int i = 0; i < 15; ++i) GameEntry::Event->Fire(this, ChangeOurUnitNumEventArgs::Create(-1));
  screens.RunFrames(1);
  EXPECT_FLOAT_EQ(hud->currentUnitNum, 0);
  EXPECT_EQ(hud->armyNumText()->text(), "0/10");
}

TEST_F(BattlingForm, TheUnlockButtonAsksForMoreThanItsPrice) {
  UIBattlingForm* hud = OpenHud();
  Drop(2500 - 10);
  EXPECT_FALSE(hud->unlockNewUnitButton()->interactable()) << "food equal to the price is not enough";
  hud->OnUnlockNewUnitClick();
  EXPECT_FALSE(BattleScreensRig::IsOpen(EnumUIForm::UILuckyUnitForm));
  EXPECT_FLOAT_EQ(hud->battleFoodGot.f, 2500);
  Drop(1);
  EXPECT_TRUE(hud->unlockNewUnitButton()->interactable());
  EXPECT_EQ(hud->unlockPriceText()->color(), Platform::Color::White());
}

TEST_F(BattlingForm, BuyingAKindSpendsFoodFreezesTheBattleAndAddsItsCell) {
  UIBattlingForm* hud = OpenHud();
  Drop(2600 - 10);
  screens.Tape<BattleUnitUpgradeEventArgs>("Upgrade");
  screens.Tape<SendTroopEventArgs>("SendTroop");
  screens.Tape<DailyTaskValueChangeEventArgs>("Task");

  ASSERT_TRUE(screens.Click(hud->unlockNewUnitButton()));
  EXPECT_FLOAT_EQ(hud->battleFoodGot.f, 100);
  EXPECT_FALSE(hud->unlockNewUnitButton()->interactable()) << "refreshed right after spending";
  hud->OnUnlockNewUnitClick();
  EXPECT_FLOAT_EQ(hud->battleFoodGot.f, 100) << "a second tap before the choice buys nothing";
  ASSERT_TRUE(screens.RunUntil([] { return BattleScreensRig::IsOpen(EnumUIForm::UILuckyUnitForm); }, 5));
  screens.RunFrames(1);
  EXPECT_EQ(Platform::Time::timeScale(), 0);

  auto* wheel = BattleScreensRig::Form<UILuckyUnitForm>(EnumUIForm::UILuckyUnitForm);
  ASSERT_TRUE(screens.Click(wheel->continueButton()));
  ASSERT_TRUE(screens.RunUntil([] { return BattleScreensRig::IsOpen(EnumUIForm::UIChooseUnitForm); }, 200));
  auto cells = BattleScreensRig::Form<UIChooseUnitForm>(EnumUIForm::UIChooseUnitForm)->Cells();
  ASSERT_EQ(cells.size(), 2u);
  const int chosen = cells[1]->unitData->Id();
  ASSERT_TRUE(screens.Click(cells[1]->button()));
  ASSERT_TRUE(screens.Click(cells[0]->button())) << "a second tap in the same frame";
  screens.RunFrames(3);

  EXPECT_EQ(Platform::Time::timeScale(), 1);
  EXPECT_FALSE(BattleScreensRig::IsOpen(EnumUIForm::UILuckyUnitForm));
  EXPECT_FALSE(BattleScreensRig::IsOpen(EnumUIForm::UIChooseUnitForm));
  ASSERT_EQ(hud->Cells().size(), 2u) << "one kind for one purchase";
  UIBattleUnitUpgradeInfoCell* added = hud->Cells()[1];
  EXPECT_EQ(added->currentUnitId, chosen);
  EXPECT_EQ(added->curUnitUnlockNum, 2);
  EXPECT_EQ(added->ButtonOf(AttrUpgradeType::Power).price->text(), "100");
  const std::string id = std::to_string(chosen);
  EXPECT_EQ(screens.Taped("Upgrade"),
            (std::vector<std::string>{"Upgrade 1 10 " + id, "Upgrade 2 10 " + id, "Upgrade 3 1 " + id}));
  EXPECT_EQ(screens.Taped("SendTroop"), (std::vector<std::string>{"SendTroop " + id + " false"}));
  EXPECT_EQ(screens.Taped("Task"), (std::vector<std::string>{"Task 7", "Task " + std::to_string(6 + chosen)}));
  EXPECT_FALSE(hud->lockUnitDataDic.contains(chosen));
  EXPECT_EQ(hud->unlockPriceText()->text(), "25K");
  // The new cell sits just above the unlock button.
  EXPECT_EQ(hud->unlockNewUnitButton()->transform().GetSiblingIndex(),
            added->transform().parent()->GetSiblingIndex() + 1);
}

TEST_F(BattlingForm, AChoiceNobodyBoughtOrOfAKindNotLockedIsIgnored) {
  UIBattlingForm* hud = OpenHud();
  screens.Fire(ChooseUnitCellEventArgs::Create(2));
  EXPECT_EQ(hud->Cells().size(), 1u);
  Drop(1e7f);
  BuyUnitKind(*hud);
  ASSERT_EQ(hud->Cells().size(), 2u);
  const int taken = hud->Cells()[1]->currentUnitId;
  hud->OnUnlockNewUnitClick();
  screens.RunFrames(2);
  screens.Fire(ChooseUnitCellEventArgs::Create(taken));
  EXPECT_EQ(hud->Cells().size(), 2u) << "a kind already unlocked is not unlocked again";
  screens.Fire(ChooseUnitCellEventArgs::Create(99));
  EXPECT_EQ(hud->Cells().size(), 2u);
}

TEST_F(BattlingForm, AfterTheFourthKindTheUnlockButtonIsGoneUntilTheNextRun) {
  UIBattlingForm* hud = OpenHud();
  Drop(3e6f);
  for (int i = 0; i < 4; ++i) BuyUnitKind(*hud);
  EXPECT_EQ(hud->Cells().size(), 5u);
  EXPECT_TRUE(hud->lockUnitDataDic.empty());
  EXPECT_FALSE(hud->unlockNewUnitButton()->gameObject().activeSelf());

  hud->Close(true);
  screens.RunFrames(2);
  hud = OpenHud();
  EXPECT_EQ(hud->Cells().size(), 1u);
  EXPECT_EQ(hud->Cells()[0]->currentUnitId, 1);
  EXPECT_TRUE(hud->unlockNewUnitButton()->gameObject().activeSelf());
  EXPECT_EQ(hud->lockUnitDataDic.size(), 4u);
}

TEST_F(BattlingForm, TheChestComesEvery45SecondsOfBattleTimeForFifteenSeconds) {
  UIBattlingForm* hud = OpenHud();
  Platform::GameObject& chest = hud->treasureChestButton()->gameObject();
  // The form's own frames have run a little of the 45 s already; the rest is stepped here.
  hud->OnUpdate(hud->treasureChestCDTime - 0.01f, 0);
  EXPECT_FALSE(chest.activeSelf());
  hud->OnUpdate(0.02f, 0);
  EXPECT_TRUE(chest.activeSelf());
  EXPECT_NEAR(hud->chestFill()->fillAmount(), 1, 0.002f);
  hud->UpdateLevelInfo(UIBattlingParam::Create(true, LevelType::MainLine, 1, 2, 1));
  hud->OnUpdate(7.49f, 0);
  EXPECT_NEAR(hud->chestFill()->fillAmount(), 0.5f, 0.002f) << "a level change keeps the timers";
  hud->OnUpdate(7.5f, 0);
  EXPECT_FLOAT_EQ(hud->chestFill()->fillAmount(), 0);
  EXPECT_TRUE(chest.activeSelf());
  hud->OnUpdate(0.02f, 0);
  EXPECT_FALSE(chest.activeSelf());
  EXPECT_FLOAT_EQ(hud->treasureChestCDTime, 45);

  hud->OnUpdate(44.99f, 0);
  hud->OnUpdate(0.02f, 0);
  ASSERT_TRUE(chest.activeSelf());
  ASSERT_TRUE(screens.Click(hud->treasureChestButton()));
  EXPECT_FALSE(chest.activeSelf());
  EXPECT_FLOAT_EQ(hud->treasureChestCDTime, 45);
  EXPECT_TRUE(screens.RunUntil([] { return BattleScreensRig::IsOpen(EnumUIForm::UILuckBagAwardForm); }, 5));
}

TEST_F(BattlingForm, TheChestNeverShowsOnEventLevels) {
  for (LevelType type : {LevelType::Dungeon, LevelType::Boss}) {
    UIBattlingForm* hud = OpenHud(type);
    screens.user().isBossLevel = true;
    for (int i = 0; i < 5; ++i) hud->OnUpdate(20, 20);
    EXPECT_FALSE(hud->treasureChestButton()->gameObject().activeSelf()) << static_cast<int>(type);
    hud->Close(true);
    screens.RunFrames(1);
  }
}

TEST_F(BattlingForm, TheBossCountdownWarnsOnceAndCallsTheBossOnce) {
  screens.user().isBossLevel = false;
  UIBattlingForm* hud = OpenHud(LevelType::Boss, 2, 3);
  screens.Tape<LoadBossLevelEventArgs>("Boss");
  screens.rig.game().log().ClearLines();
  hud->OnUpdate(0.5f, 0.5f);
  const std::string at30 = hud->targetInfoText()->text();
  EXPECT_NE(at30.find("30"), std::string::npos) << at30 << " (29.5 s rounded up)";
  hud->OnUpdate(19.6f, 19.6f);
  EXPECT_TRUE(hud->hasTriggered10SecondWarning);
  EXPECT_NE(hud->targetInfoText()->text().find("10"), std::string::npos);
  hud->OnUpdate(9.9f, 9.9f);
  EXPECT_TRUE(screens.Taped("Boss").empty());
  hud->OnUpdate(0.02f, 0.02f);
  hud->OnUpdate(0.02f, 0.02f);
  screens.RunFrames(1);
  EXPECT_EQ(screens.Taped("Boss"), (std::vector<std::string>{"Boss 1 3 2 3"}));
  EXPECT_TRUE(screens.user().isBossLevel);
  for (int i = 0; i < 3; ++i) hud->OnUpdate(1, 1);
  screens.RunFrames(1);
  EXPECT_EQ(screens.Taped("Boss").size(), 1u);
  EXPECT_FALSE(hud->targetInfoText()->gameObject().activeSelf());

  // The boss is beaten: the line returns and counts down from 30 again.
  screens.user().isBossLevel = false;
  screens.Fire(BossLevelStateEventArgs::Create(false));
  EXPECT_TRUE(hud->targetInfoText()->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(hud->bossLevelComingTime, 30);
  EXPECT_FALSE(hud->hasTriggered10SecondWarning);
}

TEST(BattlingFormTexts, SpeedUpDisplaysAndCountdown) {
  struct Case {
    bool cardBonus;
    float timedLeft;
    bool forever;
    std::optional<std::string> shown;
  };
  const Case cases[] = {
      {false, 0, false, std::nullopt}, {false, 120, false, std::nullopt}, {false, 0, true, "x1.5"},
      {true, 0, false, "x3"},          {true, 0, true, "x4.5"},            {true, 40, false, "x4.5"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UIBattlingForm::SpeedUpDisplayText(c.cardBonus, c.timedLeft, c.forever), c.shown)
        << c.cardBonus << " " << c.timedLeft << " " << c.forever;
  EXPECT_EQ(UIBattlingForm::SpeedUpCountdownText(300), "5m:0s");
  EXPECT_EQ(UIBattlingForm::SpeedUpCountdownText(299.99f), "4m:59s");
  EXPECT_EQ(UIBattlingForm::SpeedUpCountdownText(61), "1m:1s");
  EXPECT_EQ(UIBattlingForm::SpeedUpCountdownText(-3), "0m:0s");
}

TEST_F(BattlingForm, TheSpeedUpWithATicketIsGrantedAtOnce) {
  screens.user().ticketSkipAd = 2;
  UIBattlingForm* hud = OpenHud();
  screens.Tape<LevelSpeedUpEventArgs>("SpeedUp");
  Platform::GameObject& button = hud->speedUpButton()->gameObject();
  EXPECT_TRUE(button.activeSelf());
  ASSERT_TRUE(screens.Click(hud->speedUpButton()));
  screens.RunFrames(1);
  EXPECT_EQ(screens.user().ticketSkipAd, 1);
  EXPECT_FLOAT_EQ(screens.user().lastSpeedUpTime, 300);
  EXPECT_EQ(screens.Taped("SpeedUp"), (std::vector<std::string>{"SpeedUp 1.5"}));
  EXPECT_FALSE(button.activeSelf());
  EXPECT_TRUE(hud->speedUpTimeDisplay()->activeSelf());
  EXPECT_EQ(hud->countdownText()->text(), "5m:0s");

  screens.Fire(BattleSpeedUpBonusNumChangeEvent::Create(5));
  EXPECT_TRUE(hud->speedUpForeverDisplay()->activeSelf());
  EXPECT_EQ(hud->speedUpText()->text(), "x4.5");
  EXPECT_FALSE(hud->speedUpTimeDisplay()->activeSelf());
}

TEST_F(BattlingForm, AVideoClosedEarlyGrantsNoSpeedUpAndLeavesTheButton) {
  auto& library = Platform::PublisherLibraryStandIn::Instance();
  library.SetRewardedOutcome("rv_speed_up", Platform::PublisherLibraryStandIn::RewardedOutcome::CloseOnly);
  UIBattlingForm* hud = OpenHud();
  ASSERT_TRUE(screens.Click(hud->speedUpButton()));
  screens.RunFrames(30);
  EXPECT_FLOAT_EQ(screens.user().lastSpeedUpTime, 0);
  EXPECT_TRUE(hud->speedUpButton()->gameObject().activeSelf());
  EXPECT_EQ(Platform::Time::timeScale(), 1);
  library.Reset();
}

}  // namespace
}  // namespace Corvel

namespace Corvel {
namespace {

TEST(BattlingFormInBattle, TheArmyCountFollowsTheFieldFromTheFirstUnit) {
  Testing::BattleScreensRig screens;
  // The battle page's road: load the level, open the HUD, send the first unit, all in one tap.
  screens.rig.StartLevel(LevelType::MainLine, 1, 1);
  ASSERT_TRUE(screens.RunUntil([&] { return !screens.rig.OwnUnits().empty(); }, 50));
  screens.RunFrames(3);
  auto* hud = BattleScreensRig::Form<UIBattlingForm>(EnumUIForm::UIBattlingForm);
  ASSERT_NE(hud, nullptr);
  EXPECT_FLOAT_EQ(hud->currentUnitNum, static_cast<float>(screens.rig.OwnUnits().size()));
  EXPECT_EQ(hud->armyNumText()->text(), "1/10");
}

TEST(BattlingFormInBattle, TheFirstOpeningCountsAUnitWhoseAnnouncementCameFirst) {
  Testing::BattleScreensRig screens;
  // The form's first opening waits a frame for its template; the first unit can be announced
  // before the form listens (as when the battle page's tap comes early in a frame).
  GameEntry::Event->Fire(nullptr, LoadLevelEventArgs::Create(LevelType::MainLine, 1, 1, 1));
  GameEntry::Event->Fire(nullptr, SendTroopEventArgs::Create(1, false));
  screens.RunFrames(3);
  ASSERT_EQ(screens.rig.OwnUnits().size(), 1u);
  UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UIBattlingForm,
                          Platform::UserData(UIBattlingParam::Create(false, LevelType::MainLine, 1, 1, 1)));
  screens.RunFrames(3);
  auto* hud = BattleScreensRig::Form<UIBattlingForm>(EnumUIForm::UIBattlingForm);
  ASSERT_NE(hud, nullptr);
  EXPECT_FLOAT_EQ(hud->currentUnitNum, 1);
  EXPECT_EQ(hud->armyNumText()->text(), "1/10");
  GameEntry::Event->Fire(nullptr, SendTroopEventArgs::Create(1, false));
  screens.RunFrames(3);
  EXPECT_FLOAT_EQ(hud->currentUnitNum, 2) << "later units are counted once";
}

}  // namespace
}  // namespace Corvel
