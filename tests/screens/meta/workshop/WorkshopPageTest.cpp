// The workshop page (109), its rows, the detail popup (124) and the first-visit gift (126) on
// their shipped templates and tables, in the booted game.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/modules/DataFunction.h"
#include "data/modules/DataWorkshop.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "screens/meta/workshop/UIBattleUpgradeAttrCell.h"
#include "screens/meta/workshop/UIBattleUpgradeDetailPopupForm.h"
#include "screens/meta/workshop/UIBattleUpgradeForm.h"
#include "screens/meta/workshop/UIUnlockUIBattleUpgradeRewardForm.h"
#include "shell/events/ItemUIChangeEventArgs2.h"
#include "shell/events/MainFormTitleChangeEventArgs.h"
#include "shell/events/MainFormTogglesEventArgs.h"
#include "shell/events/PassMissionValueChangeEventArgs.h"
#include "shell/events/WatchAdSucceedEventArgs.h"
#include "shell/forms/UIBtnHold.h"
#include "tests/screens/meta/MetaPagesRig.h"

namespace Corvel {
namespace {

using Data::EnumFunction;
using Data::EnumWorkshop;
using Platform::LogLevel;

// Tests prepare the player record through User() before the page opens, so its first drawing
// already sees the coins, levels and flags. The helpers then read the live widgets or write the
// record straight, and the tests compare the two.
class WorkshopPage : public Testing::MetaPagesRig {
 protected:
  // The page with the gift already taken, so no popup lies over it.
  UIBattleUpgradeForm* OpenPage(bool giftTaken = true) {
    // The flag has to be set before the form opens: with false the gift popup comes up over the
    // page within the next frames. The result of Open is passed on unchecked, so a test that needs
    // a clear failure asserts it is not null.
    User().unlockRewardInfo[EnumFunction::Upgrade_Unlock] = giftTaken;
    auto* page = Open<UIBattleUpgradeForm>(EnumUIForm::UIBattleUpgradeForm);
    game.RunFrames(1);
    return page;
  }
  // Follows the child order of the list, which is the order the rows are laid out in. Children
  // already marked destroyed are skipped, as they may still hang under the parent after the list
  // is rebuilt; counted in, they would mix the old category's ids with the new.
  static std::vector<UIBattleUpgradeAttrCell*> Rows(UIBattleUpgradeForm& page) {
    std::vector<UIBattleUpgradeAttrCell*> rows;
    for (Platform::Transform* child : page.Attributes()->children())
      if (!child->gameObject().IsDestroyed()) rows.push_back(child->gameObject().GetComponent<UIBattleUpgradeAttrCell>());
    return rows;
  }
  // Keeps the order of Rows, so comparing the result with a list tests the order as well as which
  // rows are there.
  static std::vector<int> RowIds(UIBattleUpgradeForm& page) {
    std::vector<int> ids;
    for (auto* row : Rows(page)) ids.push_back(row->workshopData()->Id());
    return ids;
  }
  // Gives null when the attribute has no row at the moment, as when its group is locked or another
  // category is chosen. After a step that may rebuild the list, look the row up again instead of
  // keeping the old pointer.
  UIBattleUpgradeAttrCell* RowOf(UIBattleUpgradeForm& page, EnumWorkshop id) {
    for (auto* row : Rows(page))
      if (row->workshopData()->Id() == static_cast<int>(id)) return row;
    return nullptr;
  }
  // The lookup uses at(), so a record without an entry for the attribute throws and fails the test
  // instead of passing for level 0.
  int Level(EnumWorkshop id) { return User().workshopAttributeLevel.at(static_cast<int>(id)); }
  // Writes the balance field directly and fires no event, so an open page is not told of it. Call
  // it before OpenPage; to change coins under an open page go through Player().AddCoin, as the
  // recolouring test does.
  void SetCoins(int coins) { User().coinNum = BIorF(coins); }
  // The main form announcing one of its pages.
  void ChoosePage(MainFormToggleType page) {
    // The frames after the event leave time for its handlers to run and for a form to close before
    // the test looks.
    GameEntry::Event->Fire(nullptr, MainFormTogglesEventArgs::Create(page));
    game.RunFrames(2);
  }
  // Reads the file on disk and not the record in memory, so it shows what a save really wrote.
  // Without a readable file the result is a JSON null, which the caller has to test before looking
  // inside.
  nlohmann::json SavedRecord() {
    std::ifstream in(Player().SaveFilePath());
    if (!in) return nullptr;
    return nlohmann::json::parse(in)["userData"]["value"];
  }
  // A map whose keys are not strings is written by the JSON library as an array of [key, value]
  // pairs, hence the search instead of a lookup. A missing key also gives false, so false means
  // "not saved as on". The record must contain the named map, since indexing a const JSON object
  // does not add it.
  static bool SavedFlag(const nlohmann::json& record, const char* map, int key) {
    for (const auto& pair : record[map])
      if (pair[0] == key) return pair[1].get<bool>();
    return false;
  }
};

TEST_F(WorkshopPage, AFreshRecordShowsTheFirstGroupAndThePriceOfTheNext) {
  std::vector<std::string> titles;
  // Subscribed before the page opens, because the title is announced during opening. Titles for
  // other main pages are filtered out.
  Watch<MainFormTitleChangeEventArgs>([&](const auto& e) {
    if (e.MainFormPageType == MainFormToggleType::Upgrade) titles.push_back(e.SingleTitle);
  });
  auto* page = OpenPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->CurrentCategory(), 1);
  EXPECT_EQ(RowIds(*page), (std::vector<int>{1, 2}));
  EXPECT_TRUE(Shown(*page, "adapt/panel/attribute_scroll/Viewport/Content/unlock_new_type"));
  EXPECT_EQ(TextAt(*page, "adapt/panel/attribute_scroll/Viewport/Content/unlock_new_type/unlock_btn/unlock_price"), "600");
  auto* unlock = At<Platform::Button>(*page, "adapt/panel/attribute_scroll/Viewport/Content/unlock_new_type/unlock_btn");
  ASSERT_NE(unlock, nullptr);
  // The balance is 0 against a cost of 600, so the panel shows its price but the button can not be
  // pressed.
  EXPECT_FALSE(unlock->interactable()) << "no coins";
  EXPECT_EQ(titles, std::vector<std::string>{"UIMainForm_WorkShopTitle"});

  UIBattleUpgradeAttrCell* power = RowOf(*page, EnumWorkshop::Power);
  ASSERT_NE(power, nullptr);
  EXPECT_EQ(TextAt(*power, "attribute_text"), "Power");
  EXPECT_EQ(TextAt(*power, "attribute_bonus"), "x1");
  EXPECT_EQ(TextAt(*power, "attribute_upgrade_btn/price_info/price"), "44") << "curve 30, level 1";
  // The price text is kept up to date even while its button is hidden, which is why the red can be
  // read here although the video button is on show.
  EXPECT_EQ(At<Platform::Text>(*power, "attribute_upgrade_btn/price_info/price")->color(), Platform::Color::FromBytes(255, 67, 67));
  // Too few coins and the video level still there: the video button stands in, with the bonus.
  EXPECT_FALSE(Shown(*power, "attribute_upgrade_btn"));
  EXPECT_TRUE(Shown(*power, "attribute_upgrade_btn_ad"));
  EXPECT_EQ(TextAt(*power, "attribute_upgrade_btn_ad/go_in_btn/attribute_bonus"), "x1");
  // The record holds no skip ticket, so the ad icon shows. With a ticket the two icons change
  // places.
  EXPECT_TRUE(Shown(*power, "attribute_upgrade_btn_ad/adIcon"));
  EXPECT_FALSE(Shown(*power, "attribute_upgrade_btn_ad/adTicketIcon"));
  EXPECT_EQ(game.log().Count(LogLevel::Error), 0) << Errors();
}

TEST_F(WorkshopPage, ACoinLevelIsPaidAtItsPriceAndCountsForThePass) {
  SetCoins(1000);
  std::vector<int> passCounts;
  Watch<PassMissionValueChangeEventArgs>([&](const auto& e) {
    if (e.PassMissionType == Data::PassMissionType::UpgradeWorkShop) passCounts.push_back(e.Count);
  });
  auto* page = OpenPage();
  UIBattleUpgradeAttrCell* power = RowOf(*page, EnumWorkshop::Power);
  ASSERT_NE(power, nullptr);
  // 1000 coins cover the price of 44, so the price is white and the coin button is the one to tap.
  EXPECT_EQ(At<Platform::Text>(*power, "attribute_upgrade_btn/price_info/price")->color(), Platform::Color::White());
  ASSERT_TRUE(Tap(*power, "attribute_upgrade_btn"));
  EXPECT_EQ(Level(EnumWorkshop::Power), 1);
  EXPECT_EQ(User().coinNum.bi, Platform::BigInteger(1000 - 44));
  // The row is redrawn after the purchase: 956 coins are left, the next level costs 48 and the
  // bonus has gone from x1 to x1.1.
  EXPECT_EQ(TextAt(*power, "attribute_upgrade_btn/price_info/price"), "48");
  EXPECT_EQ(TextAt(*power, "attribute_bonus"), "x1.1");
  // One level bought gives one event with a count of 1, not the new level total.
  EXPECT_EQ(passCounts, std::vector<int>{1});
  EXPECT_TRUE(User().CanAdUpgradeAttrDic.at(EnumWorkshop::Power)) << "a coin level leaves the video level";
}

TEST_F(WorkshopPage, AVideoLevelIsFreeOnceAndSavedAtOnce) {
  // With a ticket the level is there as soon as the tap returns, while the next test has to wait
  // for the video to answer. The balance stays 0, so nothing but the ticket can have paid.
  User().ticketSkipAd = 1;
  // Count hands back a pointer to a running total, so the checks below read the number of events
  // up to that moment. Both are set up before the tap that fires them.
  int* watched = Count<WatchAdSucceedEventArgs>();
  int* pass = Count<PassMissionValueChangeEventArgs>();
  auto* page = OpenPage();
  UIBattleUpgradeAttrCell* power = RowOf(*page, EnumWorkshop::Power);
  ASSERT_TRUE(Shown(*power, "attribute_upgrade_btn_ad/adTicketIcon")) << "a ticket shows its own icon";
  ASSERT_TRUE(Tap(*power, "attribute_upgrade_btn_ad"));
  EXPECT_EQ(Level(EnumWorkshop::Power), 1);
  EXPECT_EQ(User().ticketSkipAd, 0);
  EXPECT_EQ(User().coinNum.bi, Platform::BigInteger(0));
  EXPECT_FALSE(User().CanAdUpgradeAttrDic.at(EnumWorkshop::Power));
  EXPECT_EQ(*watched, 1);
  EXPECT_EQ(*pass, 1);
  // The test makes no SaveData call of its own before this read.
  nlohmann::json saved = SavedRecord();
  ASSERT_FALSE(saved.is_null()) << "the video level saves";
  // The video level is used: the disabled coin button shows.
  EXPECT_TRUE(Shown(*power, "attribute_upgrade_btn"));
  EXPECT_FALSE(Shown(*power, "attribute_upgrade_btn_ad"));
  EXPECT_FALSE(At<Platform::Button>(*power, "attribute_upgrade_btn")->interactable());
  // A stale tap on the gone video button grants nothing more.
  power->OnAdUpgradeBtnClick();
  game.RunFrames(1);
  EXPECT_EQ(Level(EnumWorkshop::Power), 1);
}

TEST_F(WorkshopPage, AVideoWithoutTicketGrantsWhenThePlayerEarnsIt) {
  auto* page = OpenPage();
  UIBattleUpgradeAttrCell* speed = RowOf(*page, EnumWorkshop::AttackSpeed);
  ASSERT_TRUE(Tap(*speed, "attribute_upgrade_btn_ad"));
  // Without a ticket the grant comes later, so frames run until the level changes. At 0.02 s a
  // frame the limit of 600 is 12 s; past it RunUntil gives false and the test fails instead of
  // hanging.
  EXPECT_TRUE(game.RunUntil([&] { return Level(EnumWorkshop::AttackSpeed) == 1; }, 600)) << "the stand-in video answers";
  EXPECT_FALSE(User().CanAdUpgradeAttrDic.at(EnumWorkshop::AttackSpeed));
  // The reward goes to the row whose button was tapped and leaves its neighbour alone.
  EXPECT_EQ(Level(EnumWorkshop::Power), 0);
}

TEST_F(WorkshopPage, AtTheMaximumTheRowShowsMaxAndNoButtonSells) {
  // A million coins rule out the price as the reason for the disabled button, so only the maximum
  // level can be.
  SetCoins(1000000);
  User().workshopAttributeLevel[static_cast<int>(EnumWorkshop::Power)] = 300;
  auto* page = OpenPage();
  UIBattleUpgradeAttrCell* power = RowOf(*page, EnumWorkshop::Power);
  EXPECT_TRUE(power->IsMaxLevel());
  EXPECT_TRUE(Shown(*power, "attribute_upgrade_btn/max_text"));
  EXPECT_FALSE(Shown(*power, "attribute_upgrade_btn/price_info"));
  EXPECT_TRUE(Shown(*power, "attribute_upgrade_btn"));
  EXPECT_FALSE(At<Platform::Button>(*power, "attribute_upgrade_btn")->interactable());
  // The video level has not been used, yet the video button stays hidden: the maximum outranks
  // both ways of buying.
  EXPECT_FALSE(Shown(*power, "attribute_upgrade_btn_ad"));
  // The handler has to refuse by itself as well, since a call can reach it without the button.
  // Neither level nor coins may move.
  power->OnUpgradeBtnClick();
  EXPECT_EQ(Level(EnumWorkshop::Power), 300);
  EXPECT_EQ(User().coinNum.bi, Platform::BigInteger(1000000));
}

TEST_F(WorkshopPage, HoldingTheButtonBuysLevelAfterLevelUntilTheCoinsRunOut) {
  // Levels 1 to 3 of curve 30 cost 44 + 48 + 54.
  SetCoins(44 + 48 + 54);
  auto* page = OpenPage();
  UIBattleUpgradeAttrCell* power = RowOf(*page, EnumWorkshop::Power);
  auto* hold = At<UIBtnHold>(*power, "attribute_upgrade_btn");
  ASSERT_NE(hold, nullptr);
  Platform::PointerEventData press;
  // Only the press is sent, never a release, so whatever ends the hold has to come from the
  // button's own state.
  hold->OnPointerDown(press);
  game.RunFrames(20);  // 0.4 s: still the pre-hold time
  EXPECT_EQ(Level(EnumWorkshop::Power), 0);
  // The balance goes 146, 102, 54, 0 as the prices 44, 48 and 54 are paid. The fourth level can
  // not be paid, so the hold ends there and the level stays 3 for the rest of the 2 s.
  game.RunFrames(100);  // 2 s more
  EXPECT_EQ(Level(EnumWorkshop::Power), 3);
  EXPECT_EQ(User().coinNum.bi, Platform::BigInteger(0));
  EXPECT_FALSE(hold->isHolding) << "the hold stops when the button is no longer interactable";
  EXPECT_TRUE(Shown(*power, "attribute_upgrade_btn_ad")) << "the next level is for a video now";
}

TEST_F(WorkshopPage, UnlockingAGroupSpendsItsCostAndShowsItsRows) {
  SetCoins(700);
  auto* page = OpenPage();
  ASSERT_TRUE(Tap(*page, "adapt/panel/attribute_scroll/Viewport/Content/unlock_new_type/unlock_btn"));
  EXPECT_TRUE(User().workshopGroups.at(2));
  // 700 - 600 leaves 100, and the panel moves on to the following group with its cost in short
  // form.
  EXPECT_EQ(User().coinNum.bi, Platform::BigInteger(100));
  EXPECT_EQ(RowIds(*page), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(TextAt(*page, "adapt/panel/attribute_scroll/Viewport/Content/unlock_new_type/unlock_btn/unlock_price"), "6K");
  // The panel's red is pure (1, 0, 0), while the rows use (255, 67, 67). They are two separate
  // colours, and each is tested where it belongs.
  EXPECT_EQ(At<Platform::Text>(*page, "adapt/panel/attribute_scroll/Viewport/Content/unlock_new_type/unlock_btn/unlock_price")
                ->color(),
            Platform::Color(1, 0, 0, 1));
  // Every row re-tests its price against the new balance.
  EXPECT_TRUE(Shown(*RowOf(*page, EnumWorkshop::Power), "attribute_upgrade_btn"));
  // With 100 coins left Power still sells at 44, while the price of CriticalChance is above the
  // balance and turns red. Both rows are looked up again because the list has just changed.
  EXPECT_EQ(At<Platform::Text>(*RowOf(*page, EnumWorkshop::CriticalChance), "attribute_upgrade_btn/price_info/price")->color(),
            Platform::Color::FromBytes(255, 67, 67));
}

TEST_F(WorkshopPage, EveryGroupUnlockedHidesThePanelAndListsAllRowsInChainOrder) {
  for (int id = 1; id <= 13; ++id) User().workshopGroups[id] = true;
  auto* page = OpenPage();
  // The order follows the chain of groups and not the ids: 5, 7, 9, 11 come before 6, 8, 10, 12,
  // so sorting the rows by id would be wrong. Rows 13 and 14 are missing because they belong to
  // the second category.
  EXPECT_EQ(RowIds(*page), (std::vector<int>{1, 2, 3, 4, 5, 7, 9, 11, 6, 8, 10, 12}));
  EXPECT_FALSE(Shown(*page, "adapt/panel/attribute_scroll/Viewport/Content/unlock_new_type"));
}

TEST_F(WorkshopPage, SpendingCoinsElsewhereRecoloursTheRows) {
  SetCoins(50);
  auto* page = OpenPage();
  UIBattleUpgradeAttrCell* power = RowOf(*page, EnumWorkshop::Power);
  ASSERT_TRUE(Shown(*power, "attribute_upgrade_btn"));
  // Goes through the player, so the open page hears of the change. 50 coins covered the price of
  // 44, the remaining 40 do not, and the video button takes over. The row pointer is kept, so the
  // row has to be refreshed in place.
  Player().AddCoin(BIorF(-10), "Test", "", true);
  game.RunFrames(1);
  EXPECT_FALSE(Shown(*power, "attribute_upgrade_btn"));
  EXPECT_TRUE(Shown(*power, "attribute_upgrade_btn_ad"));
  Player().AddTicketSkipAd(1, true);
  game.RunFrames(1);
  EXPECT_TRUE(Shown(*power, "attribute_upgrade_btn_ad/adTicketIcon"));
  EXPECT_FALSE(Shown(*power, "attribute_upgrade_btn_ad/adIcon"));
}

TEST_F(WorkshopPage, TheChosenCategoryStaysWhenThePageOpensAgain) {
  auto* page = OpenPage();
  ASSERT_TRUE(Tap(*page, "adapt/tabs/defense_toggle"));
  EXPECT_EQ(page->CurrentCategory(), 2);
  EXPECT_EQ(RowIds(*page), (std::vector<int>{13, 14}));
  // The choice is kept on the player and not in the form, so it outlives the closing below.
  EXPECT_EQ(Player().lastSelectedCategory, Data::WorkshopCategory::Defense);
  ChoosePage(MainFormToggleType::Battle);
  EXPECT_FALSE(IsOpen(EnumUIForm::UIBattleUpgradeForm)) << "another page closes it";
  // Opening may give another form object, so the pointer is taken anew instead of using the one
  // from before the close.
  page = OpenPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->CurrentCategory(), 2);
  // The tab has to be switched on to match the restored category, although nobody tapped it this
  // time.
  EXPECT_TRUE(At<Platform::Toggle>(*page, "adapt/tabs/defense_toggle")->isOn());
  EXPECT_EQ(RowIds(*page), (std::vector<int>{13, 14}));
  ChoosePage(MainFormToggleType::Upgrade);
  EXPECT_TRUE(IsOpen(EnumUIForm::UIBattleUpgradeForm)) << "its own page keeps it";
}

TEST_F(WorkshopPage, TheDetailPopupShowsTheAttributesLevels) {
  // Seven is neither the starting level nor the maximum, so the popup can only show it by reading
  // the record.
  User().workshopAttributeLevel[static_cast<int>(EnumWorkshop::Power)] = 7;
  auto* page = OpenPage();
  ASSERT_TRUE(Tap(*RowOf(*page, EnumWorkshop::Power), "attribute_detail_btn"));
  game.RunFrames(1);
  auto* detail = Opened<UIBattleUpgradeDetailPopupForm>(EnumUIForm::UIBattleUpgradeDetailPopupForm);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(TextAt(*detail, "popup_bg/title_bg/titleText"), "Power");
  EXPECT_EQ(TextAt(*detail, "popup_bg/currentLevel/currentLevelNum"), "7");
  EXPECT_EQ(TextAt(*detail, "popup_bg/maxLevel/maxLevelNum"), "300");
  EXPECT_NE(TextAt(*detail, "popup_bg/attributeDesc"), "");
  ASSERT_TRUE(Tap(*detail, "popup_bg/closeBtn"));
  EXPECT_FALSE(IsOpen(EnumUIForm::UIBattleUpgradeDetailPopupForm));

  // Clearing the log first makes sure the line found below comes from this opening. Without a
  // parameter the form still opens and only reports that it has none.
  game.log().ClearLines();
  ASSERT_NE(Open<UIBattleUpgradeDetailPopupForm>(EnumUIForm::UIBattleUpgradeDetailPopupForm), nullptr);
  EXPECT_TRUE(game.log().Contains("UIBattleUpgradeDetailPopupForm opened param is null"));
}

TEST_F(WorkshopPage, TheGiftIsKeptUntilClaimedAndFliesTheRealAmount) {
  // The amount is read from the shipped table, so the test keeps working when the gift is changed
  // there. It must be above 0, or the balances before and after would be the same.
  const int gift = Module<Data::DataFunction>().GetFunctionData(EnumFunction::Upgrade_Unlock)->RewardValue();
  ASSERT_GT(gift, 0);
  // A balance other than 0 lets the test tell a counter that starts at the old balance from one
  // that starts at nothing.
  SetCoins(25);
  OpenPage(false);
  game.RunFrames(1);
  auto* giftForm = Opened<UIUnlockUIBattleUpgradeRewardForm>(EnumUIForm::UIUnlockUIBattleUpgradeRewardForm);
  ASSERT_NE(giftForm, nullptr) << "the first visit offers the gift";
  EXPECT_FALSE(User().unlockRewardInfo.at(EnumFunction::Upgrade_Unlock)) << "opening it sets no flag";

  // Leaving before the claim: the flag is still off in the next save, and the gift comes back.
  Close(EnumUIForm::UIUnlockUIBattleUpgradeRewardForm);
  Close(EnumUIForm::UIBattleUpgradeForm);
  Player().SaveData();
  EXPECT_FALSE(SavedFlag(SavedRecord(), "unlockRewardInfo", static_cast<int>(EnumFunction::Upgrade_Unlock)));
  // Opened directly and not through OpenPage, which would write the flag itself and so hide
  // whether the record had kept it.
  ASSERT_NE(Open<UIBattleUpgradeForm>(EnumUIForm::UIBattleUpgradeForm), nullptr);
  game.RunFrames(1);
  giftForm = Opened<UIUnlockUIBattleUpgradeRewardForm>(EnumUIForm::UIUnlockUIBattleUpgradeRewardForm);
  ASSERT_NE(giftForm, nullptr);
  EXPECT_EQ(TextAt(*giftForm, "popup_bg/reward_num"), "x" + std::to_string(gift));

  // A plain copy of each step of the coin counter, to be checked once the flight is over. Inside
  // this test the name hides the fixture's Count helper.
  struct Count {
    long long from, to;
    bool first, last;
  };
  std::vector<Count> counts;
  Watch<ItemUIChangeEventArgs2>([&](const auto& e) {
    if (e.itemType == ItemType::COIN)
      counts.push_back({e.FromItemCount.bi.ToInt64Saturating(), e.ToItemCount.bi.ToInt64Saturating(), e.IsFirst, e.IsLast});
  });
  ASSERT_TRUE(Tap(*giftForm, "popup_bg/claim_btn"));
  // The balance, the flag and the file are all final right after the tap, before any icon lands.
  // The flight is display only, so leaving in the middle of it loses nothing.
  EXPECT_EQ(User().coinNum.bi, Platform::BigInteger(25 + gift));
  EXPECT_TRUE(User().unlockRewardInfo.at(EnumFunction::Upgrade_Unlock));
  EXPECT_TRUE(SavedFlag(SavedRecord(), "unlockRewardInfo", static_cast<int>(EnumFunction::Upgrade_Unlock)));
  EXPECT_TRUE(game.RunUntil([&] { return !counts.empty() && counts.back().last; }, 400)) << "the icons land";
  // With at least two events, the first and the last are different steps of the counter.
  ASSERT_GE(counts.size(), 2u);
  EXPECT_TRUE(counts.front().first);
  EXPECT_EQ(counts.front().from, 25) << "the counter starts at the balance before the gift";
  EXPECT_EQ(counts.back().to, 25 + gift) << "and ends at the balance with it";
  EXPECT_FALSE(IsOpen(EnumUIForm::UIUnlockUIBattleUpgradeRewardForm));
  Close(EnumUIForm::UIBattleUpgradeForm);
  // Again without OpenPage, whose default would set the flag to taken and make the last check
  // prove nothing.
  ASSERT_NE(Open<UIBattleUpgradeForm>(EnumUIForm::UIBattleUpgradeForm), nullptr);
  game.RunFrames(1);
  EXPECT_FALSE(IsOpen(EnumUIForm::UIUnlockUIBattleUpgradeRewardForm)) << "once claimed, never again";
}

}  // namespace
}  // namespace Corvel
