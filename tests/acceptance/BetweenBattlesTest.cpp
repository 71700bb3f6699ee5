// The scripted run between battles, headless and seeded, from a fresh record with enough of
// every currency: each step of the table below drives the booted game through its pages as a
// player would (opening a page, tapping its buttons), then the save file must hold what every
// step changed, and a second start of the game on the same user dir must show it.
//
// The table grows with the pages: each page adds its steps in the order a player would take
// them. Still to come from the other pages: a workshop level, a research level, a card draw of
// ten and an equipped card, a dungeon with the free entry and a boss fight with a key, a daily
// task, a pass reward and a bless. Pages opened here by id are to be opened through the main
// form's toggles and the battle page's side buttons once those land.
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
#include "screens/meta/sevendays/UISevenDaysCell.h"
#include "screens/meta/sevendays/UISevenDaysLoginForm.h"
#include "screens/meta/shop/UIShopForm.h"
#include "screens/meta/shop/UIShopItemCell.h"
#include "screens/meta/settings/UISettingForm.h"
#include "shell/forms/UISevenDaysLoginParam.h"
#include "shell/entry/GameEntry.h"
#include "shell/forms/UIExtension.h"
#include "tests/screens/meta/MetaScreensRig.h"

namespace Corvel {
namespace {

using Data::EnumShop;
using Testing::GameHarness;
using Testing::MetaScreensRig;

constexpr std::uint32_t kSeed = 20240515;

// The booted game a step drives, with the few moves the steps share.
class BetweenBattlesRun {
 public:
  explicit BetweenBattlesRun(const std::string& userDir) : rig({{}, userDir}) {}

  UGuiForm* Open(EnumUIForm id, Platform::UserData userData = {}) { return rig.OpenForm(id, std::move(userData)); }
  // Taps the child of the open form; the step fails when it is not there to tap.
  void Tap(EnumUIForm id, const std::string& path) {
    UGuiForm* form = UIExtension::GetUIForm(*GameEntry::UI, id);
    ASSERT_NE(form, nullptr) << "form " << static_cast<int>(id) << " is not open";
    ASSERT_TRUE(rig.Click(form->gameObject(), path)) << path;
    rig.RunFrames(1);
  }
  void CloseAndWait(EnumUIForm id) {
    rig.Close(id);
    ASSERT_TRUE(rig.game().RunUntil([&] { return !rig.IsOpen(id); }, 120));
    rig.RunFrames(2);
  }
  // A switch's knob slides for 0.2 s.
  void RunSlide() { rig.RunFrames(15); }
  // Lets flies land and saves settle.
  void Settle() { ASSERT_TRUE(rig.LandFlies()); }
  Data::UserData& record() { return rig.player().userData; }
  template <typename Cell>
  Cell* CellOf(Platform::RectTransform* content, const std::function<bool(Cell&)>& match) {
    for (Platform::Transform* child : content->children())
      if (auto* cell = child->gameObject().GetComponent<Cell>(); cell && match(*cell)) return cell;
    return nullptr;
  }

  MetaScreensRig rig;
};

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
  std::int64_t coins = 0;
  int gems = 0, tickets = 0, keys = 0;
};

std::vector<Step> Steps(Start& start) {
  return {
      {"seven-day reward: day 1's free coins",
       [&](BetweenBattlesRun& run) {
         run.Open(EnumUIForm::UISevenDaysLoginForm, UISevenDaysLoginParam::Create(false, false));
         run.Tap(EnumUIForm::UISevenDaysLoginForm,
                 "popup_bg/seven_days/UISevenDaysCell/normal_reward_bg/normal_reward_btn");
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
         EXPECT_TRUE(day1->adRewardBtn()->interactable());
         run.CloseAndWait(EnumUIForm::UISevenDaysLoginForm);
       }},
      {"shop goods: 100 gems bought, the day's free ad ticket taken",
       [&](BetweenBattlesRun& run) {
         auto* shop = dynamic_cast<UIShopForm*>(run.Open(EnumUIForm::UIShopForm));
         ASSERT_NE(shop, nullptr);
         auto byRow = [](EnumShop row) { return [row](UIShopItemCell& cell) { return cell.enumShop() == row; }; };
         UIShopItemCell* gems = run.CellOf<UIShopItemCell>(shop->gemContentRect(), byRow(EnumShop::Gems100));
         UIShopItemCell* ticket = run.CellOf<UIShopItemCell>(shop->adTicketContentRect(), byRow(EnumShop::AdTicket1));
         ASSERT_TRUE(gems && ticket);
         ASSERT_TRUE(run.rig.Click(gems->gameObject(), "buyBtn"));
         ASSERT_TRUE(run.rig.Click(ticket->gameObject(), "freeBtn"));
         run.Settle();
         run.CloseAndWait(EnumUIForm::UIShopForm);
       },
       [&](const Data::UserData& saved, const auto&) {
         EXPECT_EQ(saved.ticketSkipAd, start.tickets + 1);
         EXPECT_EQ(saved.shopCountAndTime.at(EnumShop::AdTicket1).FreeCount, 0);
       },
       [&](BetweenBattlesRun& run) {
         auto* shop = dynamic_cast<UIShopForm*>(run.Open(EnumUIForm::UIShopForm));
         ASSERT_NE(shop, nullptr);
         UIShopItemCell* ticket = run.CellOf<UIShopItemCell>(
             shop->adTicketContentRect(), [](UIShopItemCell& cell) { return cell.enumShop() == EnumShop::AdTicket1; });
         ASSERT_NE(ticket, nullptr);
         EXPECT_FALSE(ticket->freeButton()->gameObject().activeSelf());
         EXPECT_TRUE(ticket->countDown()->activeSelf());
         run.CloseAndWait(EnumUIForm::UIShopForm);
       }},
      {"language: to Chinese and back",
       [&](BetweenBattlesRun& run) {
         ASSERT_NE(run.Open(EnumUIForm::UISettingForm), nullptr);
         run.Tap(EnumUIForm::UISettingForm, "popup_bg/language_row/chooser/right_btn");
         UGuiForm* form = UIExtension::GetUIForm(*GameEntry::UI, EnumUIForm::UISettingForm);
         EXPECT_EQ(MetaScreensRig::Child(form->gameObject(), "popup_bg/titleBg/title_text")->GetComponent<Platform::Text>()->text(),
                   "设置");
         run.Tap(EnumUIForm::UISettingForm, "popup_bg/language_row/chooser/left_btn");
       },
       [&](const Data::UserData&, const Platform::Framework::SettingComponent& settings) {
         EXPECT_EQ(settings.GetInt("Setting.Language", 0), Platform::LocalizationPackage::English);
       },
       [&](BetweenBattlesRun& run) {
         EXPECT_EQ(Platform::LocalizationPackage::Instance().currentLanguage(), Platform::LocalizationPackage::English);
         EXPECT_EQ(GameEntry::Localization->GetString("UISettingForm_popup_bg_title_text"), "Settings");
       }},
      {"music muted",
       [&](BetweenBattlesRun& run) {
         run.Tap(EnumUIForm::UISettingForm, "popup_bg/music_row/ambinence_switich_btn");
         run.RunSlide();
         run.CloseAndWait(EnumUIForm::UISettingForm);
       },
       [&](const Data::UserData& saved, const Platform::Framework::SettingComponent& settings) {
         EXPECT_FALSE(saved.isOpenAmbinence);
         EXPECT_EQ(settings.GetFloat("Setting.MusicVolume", 1.0f), 0.0f);
       },
       [&](BetweenBattlesRun& run) {
         EXPECT_EQ(GameEntry::Sound->GetSoundGroup("Music")->Volume(), 0.0f);
         auto* settings = dynamic_cast<UISettingForm*>(run.Open(EnumUIForm::UISettingForm));
         ASSERT_NE(settings, nullptr);
         EXPECT_EQ(settings->ambinenceKnob()->localPosition().x, -settings->ambinenceKnob()->rect().width);
         run.CloseAndWait(EnumUIForm::UISettingForm);
       }},
  };
}

TEST(BetweenBattles, EveryStepIsSavedAndShownAtTheNextStart) {
  const std::string userDir = GameHarness::MakeTempDir("between-battles");
  Start start;
  const std::vector<Step> steps = Steps(start);
  std::int64_t coinsAfterRun = 0;
  int gemsAfterRun = 0;
  {
    Platform::Random::Instance().Seed(kSeed);
    BetweenBattlesRun run(userDir);
    ASSERT_TRUE(run.rig.Booted());
    Data::UserData& record = run.record();
    record.coinNum = BIorF(std::int64_t{5'000'000});
    record.gem = 100'000;
    record.ticketSkipAd = 0;
    record.dungeonKey = 20;
    record.redBottleNum = 50'000;
    start = {static_cast<std::int64_t>(record.coinNum), record.gem, record.ticketSkipAd, record.dungeonKey};
    run.rig.player().SaveData();
    for (const Step& step : steps) {
      SCOPED_TRACE(step.name);
      step.act(run);
      ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    run.rig.player().SaveData();
    coinsAfterRun = static_cast<std::int64_t>(run.record().coinNum);
    gemsAfterRun = run.record().gem;
  }
  // Every currency the steps spent or won, from the day-1 coins to the bought gems.
  EXPECT_EQ(coinsAfterRun, start.coins + 500);
  EXPECT_EQ(gemsAfterRun, start.gems + 100);

  Data::PlayerSaveStore store(userDir + "/player.es3");
  std::optional<Data::UserData> saved = store.Load();
  ASSERT_TRUE(saved.has_value());
  Platform::Framework::SettingComponent settings;
  settings.SetFilePath(userDir);
  EXPECT_EQ(static_cast<std::int64_t>(saved->coinNum), coinsAfterRun);
  EXPECT_EQ(saved->gem, gemsAfterRun);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.saved(*saved, settings);
  }

  {
    BetweenBattlesRun again(userDir);
    ASSERT_TRUE(again.rig.Booted());
    EXPECT_EQ(static_cast<std::int64_t>(again.record().coinNum), coinsAfterRun);
    EXPECT_EQ(again.record().gem, gemsAfterRun);
    for (const Step& step : steps) {
      SCOPED_TRACE(step.name);
      step.shown(again);
    }
  }
  std::error_code error;
  std::filesystem::remove_all(userDir, error);
}

}  // namespace
}  // namespace Corvel
