// The scripted run between battles, headless and seeded, from a fresh record with enough of
// every currency: each step of the table below drives the booted game through its pages as a
// player would (opening a page, tapping its buttons), then the save file must hold what every
// step changed, and a second start of the game on the same user dir must show it.
//
// The table grows with the pages: each page adds its steps in the order a player would take
// them; the dungeon entry starts a battle, so it comes last. Still to come: a boss fight with
// a key. Pages are opened here by id.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/player/PlayerSaveStore.h"
#include "platform/core/Random.h"
#include "platform/engine/RectTransform.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/framework/SoundComponent.h"
#include "platform/framework/SoundGroup.h"
#include "platform/services/LocalizationPackage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/meta/bless/UIBlessCell.h"
#include "screens/meta/bless/UIBlessForm.h"
#include "screens/meta/cards/UICardSkillDetailPopupForm.h"
#include "screens/meta/cards/UICardSkillForm.h"
#include "screens/meta/cards/UIInventoryCardSkillCell.h"
#include "screens/meta/pass/UIPassForm.h"
#include "screens/meta/tasks/UIDailyTaskForm.h"
#include "screens/meta/sevendays/UISevenDaysCell.h"
#include "screens/meta/workshop/UIBattleUpgradeAttrCell.h"
#include "screens/meta/workshop/UIBattleUpgradeForm.h"
#include "screens/meta/sevendays/UISevenDaysLoginForm.h"
#include "screens/meta/shop/UIShopForm.h"
#include "screens/meta/shop/UIShopItemCell.h"
#include "screens/meta/settings/UISettingForm.h"
#include "shell/forms/UISevenDaysLoginParam.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/DailyTaskValueChangeEventArgs.h"
#include "shell/forms/UIBehavior.h"
#include "shell/forms/UIExtension.h"
#include "tests/screens/meta/MetaScreensRig.h"

namespace Corvel {
namespace {

using Data::EnumShop;
using Testing::GameHarness;
using Testing::MetaScreensRig;

// Fed to the shared Random instance before the first start only. The second start is not reseeded,
// so its checks must not depend on a draw of its own.
constexpr std::uint32_t kSeed = 20240515;
// Prices of the shipped tables the steps pay.
constexpr int kFirstPowerLevelCoins = 44;
constexpr int kTenCardsGems = 180;
// Won, not paid: the pass step claims these coins and the final coin sum adds them.
constexpr int kPassLevelOneCoins = 500;
// Also won, from the task that the daily task step sets by hand; the final gem sum adds it.
constexpr int kSpeedUpTaskGems = 5;
// Checked in the research step against the saved bottles, as the sums at the end of the test cover
// only coins and gems.
constexpr int kFirstResearchBottles = 10;

// The booted game a step drives, with the few moves the steps share.
class BetweenBattlesRun {
 public:
  // Two runs given the same userDir share one save, which is how the second start finds what the
  // first one left.
  explicit BetweenBattlesRun(const std::string& userDir) : rig({{}, userDir}) {}

  // Returns the base form, so a step that needs a page's own members casts it and must check for
  // null before using it.
  UGuiForm* Open(EnumUIForm id, Platform::UserData userData = {}) { return rig.OpenForm(id, std::move(userData)); }
  // Taps the child of the open form; the step fails when it is not there to tap.
  void Tap(EnumUIForm id, const std::string& path) {
    // Looked up by id at each tap, so no step has to hold a form pointer across frames.
    UGuiForm* form = UIExtension::GetUIForm(*GameEntry::UI, id);
    // A failed ASSERT leaves only Tap: the calling step goes on with its next line, and the test
    // stops the run once that step returns, through HasFatalFailure.
    ASSERT_NE(form, nullptr) << "form " << static_cast<int>(id) << " is not open";
    ASSERT_TRUE(rig.Click(form->gameObject(), path)) << path;
    rig.RunFrames(1);
  }
  void CloseAndWait(EnumUIForm id) {
    rig.Close(id);
    // Closing takes frames, so the form is polled until it is gone, with 120 as the limit. Without
    // the wait the next step could find the old form still open.
    ASSERT_TRUE(rig.game().RunUntil([&] { return !rig.IsOpen(id); }, 120));
    rig.RunFrames(2);
  }
  // A switch's knob slides for 0.2 s.
  void RunSlide() { rig.RunFrames(15); }
  // Lets flies land and saves settle.
  void Settle() { ASSERT_TRUE(rig.LandFlies()); }
  // A reference to the live record: what a step writes through it is what the pages then read and
  // what SaveData stores.
  Data::UserData& record() { return rig.player().userData; }
  template <typename Cell>
  Cell* CellOf(Platform::RectTransform* content, const std::function<bool(Cell&)>& match) {
    // Looks at direct children only and returns the first match, or null when there is none, so
    // callers check the result. Children without a Cell component are skipped before match is
    // called. A lambda does not let the compiler deduce Cell, so callers name it.
    for (Platform::Transform* child : content->children())
      if (auto* cell = child->gameObject().GetComponent<Cell>(); cell && match(*cell)) return cell;
    return nullptr;
  }

  MetaScreensRig rig;
};

// The three functions run at three different times. All acts run first, in table order, then all
// saved checks on the one file, then all shown checks. A saved check must therefore expect the
// state at the end of the run, not the state right after its own step.
struct Step {
  const char* name;
  // What the player does in the first run.
  std::function<void(BetweenBattlesRun&)> act;
  // What the save file holds after the whole first run.
  std::function<void(const Data::UserData& saved, const Platform::Framework::SettingComponent& settings)> saved;
  // What the second start shows.
  std::function<void(BetweenBattlesRun&)> shown;
};

// The record the run starts from, after consent: a fresh one with enough of every currency.
struct Start {
  // The test fills in the currencies before the first step, while cardCopies and equippedCard are
  // written by the card steps as they run.
  std::int64_t coins = 0;
  int gems = 0, tickets = 0, keys = 0, cardCopies = 0;
  int redBottles = 0;
  int equippedCard = 0;
};

// Adds up Item3 over the entries instead of counting entries, because a draw can repeat a card: a
// card drawn twice adds 2 to the sum but has just one entry in the map.
int CardCopies(const Data::UserData& user) {
  int copies = 0;
  for (const auto& [id, card] : user.CollectedCardSkills) copies += card.Item3;
  return copies;
}

// The lambdas hold start by reference, so it must outlive the returned table, and its values are
// read when a step runs, not when the table is built. The order of the rows matters: equipping
// needs a card from the draw, and the music step taps the settings form that the language step
// leaves open.
std::vector<Step> Steps(Start& start) {
  return {
      {"seven-day reward: day 1's free coins",
       [&](BetweenBattlesRun& run) {
         run.Open(EnumUIForm::UISevenDaysLoginForm, UISevenDaysLoginParam::Create(false, false));
         run.Tap(EnumUIForm::UISevenDaysLoginForm,
                 "popup_bg/seven_days/UISevenDaysCell/normal_reward_bg/normal_reward_btn");
         // Waits for the reward before the page goes. Its 500 coins are not checked in this step
         // but in the coin sum at the end of the test.
         run.Settle();
         run.CloseAndWait(EnumUIForm::UISevenDaysLoginForm);
       },
       [&](const Data::UserData& saved, const auto&) {
         EXPECT_EQ(saved.sevenDaysRewardInfo[0], (Data::ValueTuple<int, int>{2, 1}));
         EXPECT_TRUE(saved.hasDailyLoginPopup);
       },
       [&](BetweenBattlesRun& run) {
         auto* form = dynamic_cast<UISevenDaysLoginForm*>(
             run.Open(EnumUIForm::UISevenDaysLoginForm, UISevenDaysLoginParam::Create(false, false)));
         ASSERT_NE(form, nullptr);
         UISevenDaysCell* day1 = form->Cells().at(0);
         EXPECT_TRUE(day1->normalMask()->activeSelf());
         EXPECT_FALSE(day1->normalRewardBtn()->interactable());
         // Only the normal reward was tapped, so the ad reward of the same day must still be on
         // offer after the restart.
         EXPECT_TRUE(day1->adRewardBtn()->interactable());
         run.CloseAndWait(EnumUIForm::UISevenDaysLoginForm);
       }},
      {"shop goods: 100 gems bought, the day's free ad ticket taken",
       [&](BetweenBattlesRun& run) {
         auto* shop = dynamic_cast<UIShopForm*>(run.Open(EnumUIForm::UIShopForm));
         ASSERT_NE(shop, nullptr);
         // Builds a matcher for one shop row. The row is captured by value because the inner
         // lambda outlives the call that made it.
         auto byRow = [](EnumShop row) { return [row](UIShopItemCell& cell) { return cell.enumShop() == row; }; };
         UIShopItemCell* gems = run.CellOf<UIShopItemCell>(shop->gemContentRect(), byRow(EnumShop::Gems100));
         UIShopItemCell* ticket = run.CellOf<UIShopItemCell>(shop->adTicketContentRect(), byRow(EnumShop::AdTicket1));
         // Both cells are checked before either is tapped, as the next two lines dereference them.
         ASSERT_TRUE(gems && ticket);
         ASSERT_TRUE(run.rig.Click(gems->gameObject(), "buyBtn"));
         ASSERT_TRUE(run.rig.Click(ticket->gameObject(), "freeBtn"));
         run.Settle();
         run.CloseAndWait(EnumUIForm::UIShopForm);
       },
       [&](const Data::UserData& saved, const auto&) {
         // The run starts with 0 tickets, so 1 is expected. The 100 gems are left to the gem sum
         // at the end, since later steps change the gems again.
         EXPECT_EQ(saved.ticketSkipAd, start.tickets + 1);
         EXPECT_EQ(saved.shopCountAndTime.at(EnumShop::AdTicket1).FreeCount, 0);
       },
       [&](BetweenBattlesRun& run) {
         auto* shop = dynamic_cast<UIShopForm*>(run.Open(EnumUIForm::UIShopForm));
         ASSERT_NE(shop, nullptr);
         UIShopItemCell* ticket = run.CellOf<UIShopItemCell>(
             shop->adTicketContentRect(), [](UIShopItemCell& cell) { return cell.enumShop() == EnumShop::AdTicket1; });
         ASSERT_NE(ticket, nullptr);
         // With the free ticket taken, the countdown stands where the free button was. This must
         // come from the saved count, as nothing was taken in this start.
         EXPECT_FALSE(ticket->freeButton()->gameObject().activeSelf());
         EXPECT_TRUE(ticket->countDown()->activeSelf());
         run.CloseAndWait(EnumUIForm::UIShopForm);
       }},
      {"workshop: the first power level",
       [&](BetweenBattlesRun& run) {
         run.record().unlockRewardInfo[Data::EnumFunction::Upgrade_Unlock] = true;  // the first-visit gift taken
         auto* page = dynamic_cast<UIBattleUpgradeForm*>(run.Open(EnumUIForm::UIBattleUpgradeForm));
         ASSERT_NE(page, nullptr);
         run.rig.RunFrames(1);
         UIBattleUpgradeAttrCell* power = nullptr;
         // Finds the cell by its data row, Id 1, not by its place in the list. The null checks
         // pass over children of another type and cells without data. The saved level is looked up
         // under the same 1.
         for (Platform::Transform* child : page->Attributes()->children())
           if (auto* cell = child->gameObject().GetComponent<UIBattleUpgradeAttrCell>();
               cell && cell->workshopData() && cell->workshopData()->Id() == 1)
             power = cell;
         ASSERT_NE(power, nullptr);
         ASSERT_TRUE(run.rig.Click(power->gameObject(), "attribute_upgrade_btn"));
         run.Settle();
         run.CloseAndWait(EnumUIForm::UIBattleUpgradeForm);
       },
       [&](const Data::UserData& saved, const auto&) { EXPECT_EQ(saved.workshopAttributeLevel.at(1), 1); },
       [&](BetweenBattlesRun& run) { EXPECT_EQ(run.record().workshopAttributeLevel.at(1), 1); }},
      {"research: the warriors' first attribute",
       [&](BetweenBattlesRun& run) {
         // Both guide steps are marked as done before the page opens, so that it opens as it would
         // for a player already past them.
         run.record().GuideInfo[Data::GuideStep::DungeonUnlock] = true;
         run.record().GuideInfo[Data::GuideStep::ResearchShow] = true;
         UGuiForm* page = run.Open(EnumUIForm::UIDungeonsForm);
         ASSERT_NE(page, nullptr);
         // The upgrade button sits in the research tab, so that tab is chosen first and given a
         // frame before the button is tapped.
         ASSERT_TRUE(run.rig.Click(page->gameObject(), "adapt/tabs/research_toggle"));
         run.rig.RunFrames(1);
         ASSERT_TRUE(run.rig.Click(page->gameObject(),
                                   "adapt/research_tab/research_panel/unit_upgrade_area/Viewport/unit_upgrade_info/"
                                   "UIUnitUpgradeArea1/UIUnitUpgradeAttrCell_1/upgrade_btn"));
         run.Settle();
         run.CloseAndWait(EnumUIForm::UIDungeonsForm);
       },
       [&](const Data::UserData& saved, const auto&) {
         EXPECT_EQ(saved.unitLevelDic.at(101), 1);
         // This is the one step that spends bottles, so the exact rest can be checked: 50,000 - 10
         // = 49,990.
         EXPECT_EQ(saved.redBottleNum, start.redBottles - kFirstResearchBottles);
       },
       [&](BetweenBattlesRun& run) { EXPECT_EQ(run.record().unitLevelDic.at(101), 1); }},
      {"cards: a draw of ten",
       [&](BetweenBattlesRun& run) {
         run.record().GuideInfo[Data::GuideStep::CardSkillUnlock] = true;  // past the guided first draw
         // Counted just before the draw, so the checks measure growth and hold whatever cards the
         // record already had. The test assigns the whole of start before the first step, so this
         // value is not overwritten.
         start.cardCopies = CardCopies(run.record());
         auto* page = dynamic_cast<UICardSkillForm*>(run.Open(EnumUIForm::UICardSkillForm));
         ASSERT_NE(page, nullptr);
         ASSERT_TRUE(run.rig.Click(page->gameObject(), "adapt/buyBg/tenBtn"));
         run.Settle();
         // The draw has a form of its own, which is closed before the card page it was started
         // from.
         run.CloseAndWait(EnumUIForm::UIBlindboxStierCardSkillForm);
         run.CloseAndWait(EnumUIForm::UICardSkillForm);
       },
       [&](const Data::UserData& saved, const auto&) { EXPECT_EQ(CardCopies(saved), start.cardCopies + 10); },
       [&](BetweenBattlesRun& run) { EXPECT_EQ(CardCopies(run.record()), start.cardCopies + 10); }},
      {"cards: a drawn card equipped in the free slot",
       [&](BetweenBattlesRun& run) {
         run.record().GuideInfo[Data::GuideStep::UseCardSKill] = true;
         auto* page = dynamic_cast<UICardSkillForm*>(run.Open(EnumUIForm::UICardSkillForm));
         ASSERT_NE(page, nullptr);
         UIInventoryCardSkillCell* owned = nullptr;
         // Takes the first owned cell whose card has Item1 unset, the flag of a card already
         // equipped. A reference may have no object behind it, hence the check of Get() before its
         // component is asked for.
         for (const auto& ref : page->ownedCells())
           if (auto* cell = ref.Get() ? ref.Get()->GetComponent<UIInventoryCardSkillCell>() : nullptr;
               cell && !run.record().CollectedCardSkills.at(cell->cardSkillId).Item1 && owned == nullptr)
             owned = cell;
         ASSERT_NE(owned, nullptr) << "the draw of ten left no card owned";
         // Which card this is depends on the draw, so its id is kept for the saved and shown
         // checks to compare with.
         start.equippedCard = owned->cardSkillId;
         ASSERT_TRUE(run.rig.Click(owned->gameObject(), "contentBg/content/cardSkillBtn"));
         run.rig.RunFrames(1);
         // Tapping the card opens a separate popup, found by its id after the frame above; the
         // equip button belongs to that popup, not to the card page.
         UGuiForm* detail = UIExtension::GetUIForm(*GameEntry::UI, EnumUIForm::UICardSkillDetailPopupForm);
         ASSERT_NE(detail, nullptr);
         ASSERT_TRUE(run.rig.Click(detail->gameObject(), "popupBg/equipBtn"));
         run.rig.RunFrames(2);
         run.CloseAndWait(EnumUIForm::UICardSkillForm);
       },
       [&](const Data::UserData& saved, const auto&) {
         // The step never picks a slot: equipping has to fill slot 0 by itself.
         EXPECT_EQ(saved.cardSkillSlots.at(0).skillSlotState, Data::SkillSlotState::Equipped);
         EXPECT_EQ(static_cast<int>(saved.cardSkillSlots.at(0).equippedSkill), start.equippedCard);
       },
       [&](BetweenBattlesRun& run) {
         EXPECT_EQ(static_cast<int>(run.record().cardSkillSlots.at(0).equippedSkill), start.equippedCard);
       }},
      {"bless: the day's free health blessing",
       [&](BetweenBattlesRun& run) {
         // Set by hand so the step does not depend on the daily refresh. The saved check wants it
         // false again, which shows that the tap used it up.
         run.record().blessDic.at(Data::EnumBlessType::Health).canFreeActive = true;
         auto* form = dynamic_cast<UIBlessForm*>(run.Open(EnumUIForm::UIBlessForm));
         ASSERT_NE(form, nullptr);
         // Guards the index below: the health cell is the second of three.
         ASSERT_EQ(form->_blessCells.size(), 3u);
         UIBlessCell& health = *form->_blessCells[1];
         ASSERT_TRUE(run.rig.game().Click(health.behavior()->FindButton("bless_free_btn")->gameObject()));
         run.rig.RunFrames(2);
         run.CloseAndWait(EnumUIForm::UIBlessForm);
       },
       [&](const Data::UserData& saved, const auto&) {
         // A plain 1 instead of a difference from the start, which holds because the record is
         // fresh and this is the one blessing of the run.
         EXPECT_EQ(saved.blessDic.at(Data::EnumBlessType::Health).blessExp, 1);
         EXPECT_FALSE(saved.blessDic.at(Data::EnumBlessType::Health).canFreeActive);
       },
       [&](BetweenBattlesRun& run) { EXPECT_EQ(run.record().blessDic.at(Data::EnumBlessType::Health).blessExp, 1); }},
      {"daily task: the speed-up task's gems",
       [&](BetweenBattlesRun& run) {
         // Today's tasks set by hand (the seeded draw is the banner's own test): speed up once, 5 gems.
         run.record().dailyTasks = {Data::DailyTask(6, 4, 1), Data::DailyTask(1, 10, 10)};
         // Points at the first of the two tasks. Claiming it moves the index to 1, where the
         // second task stands.
         run.record().currentDailyTaskIndex = 0;
         // Stamped with the current time so that the two tasks count as today's and are not
         // replaced by a new draw when the banner opens.
         run.record().lastUpdateDailyTaskTime = Platform::DateTime::Now();
         // The banner may already be up with the old tasks. Closing it first makes the Open below
         // start from the list just set.
         run.CloseAndWait(EnumUIForm::UIDailyTaskForm);
         auto* banner = dynamic_cast<UIDailyTaskForm*>(run.Open(EnumUIForm::UIDailyTaskForm));
         ASSERT_NE(banner, nullptr);
         // Stands in for speeding up in a battle. The frame after it lets the event reach the task
         // before the button is tapped to claim the gems.
         GameEntry::Event->Fire(nullptr, DailyTaskValueChangeEventArgs::Create(Data::DailyTaskType::BoostSpeed));
         run.rig.RunFrames(1);
         ASSERT_TRUE(run.rig.game().Click(banner->dailyTaskButton()->gameObject()));
         run.Settle();
       },
       [&](const Data::UserData& saved, const auto&) { EXPECT_EQ(saved.currentDailyTaskIndex, 1); },
       [&](BetweenBattlesRun& run) { EXPECT_EQ(run.record().currentDailyTaskIndex, 1); }},
      {"pass: the free reward of level 1",
       [&](BetweenBattlesRun& run) {
         run.record().userExp = 100;  // the exp of level 1, as the battles would have brought it
         auto* pass = dynamic_cast<UIPassForm*>(run.Open(EnumUIForm::UIPassForm));
         ASSERT_NE(pass, nullptr);
         ASSERT_FALSE(pass->freeItems().empty());
         // The list counts from 0 and the reward dictionary from 1, so item 0 here is key 1 in the
         // checks below.
         ASSERT_TRUE(run.rig.game().Click(pass->freeItems()[0].button->gameObject()));
         run.Settle();
         run.CloseAndWait(EnumUIForm::UIPassForm);
       },
       [&](const Data::UserData& saved, const auto&) { EXPECT_TRUE(saved.passMissionRewardDic.at(1).Item1); },
       [&](BetweenBattlesRun& run) { EXPECT_TRUE(run.record().passMissionRewardDic.at(1).Item1); }},
      {"language: to Chinese and back",
       [&](BetweenBattlesRun& run) {
         // The settings form is not closed in this step, because the music step goes on with it.
         ASSERT_NE(run.Open(EnumUIForm::UISettingForm), nullptr);
         // Right and then left ends on English again, which the saved setting and the second start
         // are checked against.
         run.Tap(EnumUIForm::UISettingForm, "popup_bg/language_row/chooser/right_btn");
         UGuiForm* form = UIExtension::GetUIForm(*GameEntry::UI, EnumUIForm::UISettingForm);
         EXPECT_EQ(MetaScreensRig::Child(form->gameObject(), "popup_bg/titleBg/title_text")->GetComponent<Platform::Text>()->text(),
                   "设置");
         // The standing battle page under the popup is re-written too.
         UGuiForm* prepare = UIExtension::GetUIForm(*GameEntry::UI, EnumUIForm::UIBattlePrepareForm);
         ASSERT_NE(prepare, nullptr);
         // The object is kept and read again after the switch back, so the text has to change in
         // place on the standing page.
         auto* choose = MetaScreensRig::Child(prepare->gameObject(), "adapt/episode_info/episode_title_bg/EpisodeChooseText");
         ASSERT_NE(choose, nullptr);
         EXPECT_EQ(choose->GetComponent<Platform::Text>()->text(), "选择章节");
         run.Tap(EnumUIForm::UISettingForm, "popup_bg/language_row/chooser/left_btn");
         EXPECT_EQ(choose->GetComponent<Platform::Text>()->text(), "Choose an episode");
       },
       [&](const Data::UserData&, const Platform::Framework::SettingComponent& settings) {
         EXPECT_EQ(settings.GetInt("Setting.Language", 0), Platform::LocalizationPackage::English);
       },
       [&](BetweenBattlesRun& run) {
         // Checks the current language and also a looked-up string, so a right setting with the
         // wrong texts loaded would still fail.
         EXPECT_EQ(Platform::LocalizationPackage::Instance().currentLanguage(), Platform::LocalizationPackage::English);
         EXPECT_EQ(GameEntry::Localization->GetString("UISettingForm_popup_bg_title_text"), "Settings");
       }},
      {"music muted",
       [&](BetweenBattlesRun& run) {
         // There is no Open here: this taps the form left open by the language step and fails if
         // that step is moved or closes it.
         run.Tap(EnumUIForm::UISettingForm, "popup_bg/music_row/ambinence_switich_btn");
         run.RunSlide();
         run.CloseAndWait(EnumUIForm::UISettingForm);
       },
       [&](const Data::UserData& saved, const Platform::Framework::SettingComponent& settings) {
         // Muting is kept in two places, a flag in the player record and a volume in the settings.
         // The default of 1.0 below makes a volume that was never stored fail the check.
         EXPECT_FALSE(saved.isOpenAmbinence);
         EXPECT_EQ(settings.GetFloat("Setting.MusicVolume", 1.0f), 0.0f);
       },
       [&](BetweenBattlesRun& run) {
         EXPECT_EQ(GameEntry::Sound->GetSoundGroup("Music")->Volume(), 0.0f);
         auto* settings = dynamic_cast<UISettingForm*>(run.Open(EnumUIForm::UISettingForm));
         ASSERT_NE(settings, nullptr);
         // When muted, the knob stands one knob width left of zero: a knob 40 wide is at x = -40.
         EXPECT_EQ(settings->ambinenceKnob()->localPosition().x, -settings->ambinenceKnob()->rect().width);
         run.CloseAndWait(EnumUIForm::UISettingForm);
       }},
      {"dungeon: the day's free entry starts the battle",
       [&](BetweenBattlesRun& run) {
         UGuiForm* page = run.Open(EnumUIForm::UIDungeonsForm);
         ASSERT_NE(page, nullptr);
         ASSERT_TRUE(run.rig.Click(page->gameObject(), "adapt/events_tab/cards/dungeon_event/dungeon_enter_btn"));
         run.rig.RunFrames(1);
         // The card's enter button leads to a prepare popup first; the battle starts from the
         // button there.
         UGuiForm* popup = UIExtension::GetUIForm(*GameEntry::UI, EnumUIForm::UIDungonPrepareForm);
         ASSERT_NE(popup, nullptr);
         ASSERT_TRUE(run.rig.Click(popup->gameObject(), "popup_bg/normal_enter_battle_btn"));
         run.rig.RunFrames(2);
         EXPECT_TRUE(run.rig.IsOpen(EnumUIForm::UIBattlingForm));
       },
       [&](const Data::UserData& saved, const auto&) {
         // The free entry is used up while the keys stay at the 20 they started with, so the entry
         // was not paid for with a key.
         EXPECT_EQ(saved.dungeonFreeTime, 0);
         EXPECT_EQ(saved.dungeonKey, start.keys) << "a free entry keeps the keys";
       },
       [&](BetweenBattlesRun& run) { EXPECT_EQ(run.record().dungeonFreeTime, 0); }},
  };
}

TEST(BetweenBattles, EveryStepIsSavedAndShownAtTheNextStart) {
  const std::string userDir = GameHarness::MakeTempDir("between-battles");
  Start start;
  // Built while start is still all zeros, which is fine because the steps read it through a
  // reference later.
  const std::vector<Step> steps = Steps(start);
  // These outlive the block below, so the end balances can still be compared once the first game
  // is gone.
  std::int64_t coinsAfterRun = 0;
  int gemsAfterRun = 0;
  {
    // Seeded before the run is constructed, so that draws made while booting are covered too.
    Platform::Random::Instance().Seed(kSeed);
    BetweenBattlesRun run(userDir);
    ASSERT_TRUE(run.rig.Booted());
    Data::UserData& record = run.record();
    record.coinNum = BIorF(std::int64_t{5'000'000});
    record.gem = 100'000;
    record.ticketSkipAd = 0;
    record.dungeonKey = 20;
    record.redBottleNum = 50'000;
    // Filled by position, so the order must match the fields of Start: coins, gems, tickets, keys,
    // then 0 for cardCopies, then bottles. equippedCard keeps its default of 0.
    start = {static_cast<std::int64_t>(record.coinNum), record.gem, record.ticketSkipAd, record.dungeonKey, 0,
             record.redBottleNum};
    run.rig.player().SaveData();
    for (const Step& step : steps) {
      SCOPED_TRACE(step.name);
      step.act(run);
      // An ASSERT inside a step returns only from that step's lambda. The run is stopped here
      // because later steps build on earlier ones.
      ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    // Saves once more so that the file matches the balances read on the next two lines, including
    // what the last step changed.
    run.rig.player().SaveData();
    coinsAfterRun = static_cast<std::int64_t>(run.record().coinNum);
    gemsAfterRun = run.record().gem;
  }
  // Every currency the steps spent or won: the day-1 and pass coins less the workshop level, the
  // bought and task gems less the draw of ten.
  EXPECT_EQ(coinsAfterRun, start.coins + 500 + kPassLevelOneCoins - kFirstPowerLevelCoins);
  // In numbers: 5,000,000 + 500 + 500 - 44 = 5,000,956 coins, and 100,000 + 100 + 5 - 180 = 99,925
  // gems.
  EXPECT_EQ(gemsAfterRun, start.gems + 100 + kSpeedUpTaskGems - kTenCardsGems);

  // Reads the file with a store of its own after the game's block has ended, so the checks see
  // what is on disk and not what a running game has in memory.
  Data::PlayerSaveStore store(userDir + "/player.es3");
  std::optional<Data::UserData> saved = store.Load();
  ASSERT_TRUE(saved.has_value());
  Platform::Framework::SettingComponent settings;
  settings.SetFilePath(userDir);
  EXPECT_EQ(static_cast<std::int64_t>(saved->coinNum), coinsAfterRun);
  EXPECT_EQ(saved->gem, gemsAfterRun);
  // There is no stop on failure here: the saved checks do not build on each other, so one run
  // reports every step that was not saved.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.saved(*saved, settings);
  }

  {
    // Starts from the files alone. The balances are compared before any page opens, so nothing in
    // this start can have changed them through a page.
    BetweenBattlesRun again(userDir);
    ASSERT_TRUE(again.rig.Booted());
    EXPECT_EQ(static_cast<std::int64_t>(again.record().coinNum), coinsAfterRun);
    EXPECT_EQ(again.record().gem, gemsAfterRun);
    for (const Step& step : steps) {
      SCOPED_TRACE(step.name);
      step.shown(again);
    }
  }
  // The overload with an error code does not throw, so a folder that cannot be removed does not
  // fail the test.
  std::error_code error;
  std::filesystem::remove_all(userDir, error);
}

}  // namespace
}  // namespace Corvel
