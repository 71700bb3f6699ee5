// The online reward popup on its shipped template and the shipped OnlineReward rows (60 s 200
// coins, 300 s 10 gems, 600 s 800 coins, 1200 s 2 copies of card 11, 1800 s 20 gems, 3600 s
// one copy of card 19): cell states, claims with their grants, saves and counter events.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "data/modules/CardData.h"
#include "data/modules/DataCard.h"
#include "shell/entry/DataComponent.h"
#include "shell/events/ItemUIChangeEventArgs.h"
#include "shell/events/ItemUIChangeEventArgs2.h"
#include "shell/events/OnlineRewardEventArgs.h"
#include "shell/events/RefreshBattlePrepareFormRedPointEventArgs.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "shell/forms/UIItemsFlyForm.h"
#include "tests/screens/main/MainScreensRig.h"

namespace Corvel {
namespace {

using Platform::LogLevel;
using Testing::MainScreensRig;
using State = Data::ValueTuple<bool, bool>;

// Each test writes claim states straight into the player's record, opens the popup and reads the
// cells back through their transforms. A State is (reached, claimed), so {true, false} is a reward
// ready to claim. Reward ids start at 1 and serve both as keys of onlineRewardInfo and as cell
// numbers.
class OnlineRewardFormTest : public ::testing::Test {
 protected:
  // The states go in before the form opens because opening is what fills all the cells; a later
  // change to the record does not show by itself.
  UIOnlineRewardForm* OpenWith(std::initializer_list<std::pair<int, State>> states) {
    for (const auto& [id, state] : states) screens.user().onlineRewardInfo[id] = state;
    return screens.Reopen<UIOnlineRewardForm>(EnumUIForm::UIOnlineRewardForm);
  }
  // Looks the cell up in the popup itself, so the popup has to be open. The helpers below
  // dereference the result at once and therefore need an id that has a cell.
  Platform::Transform* cell(int id) { return MainScreensRig::OnlineReward()->CellOf(id); }
  Platform::Button* claim(int id) {
    Platform::Transform* button = cell(id)->Find("ClaimBtn");
    return button ? button->gameObject().GetComponent<Platform::Button>() : nullptr;
  }
  std::string textIn(int id, const char* path) {
    Platform::Transform* child = cell(id)->Find(path);
    auto* text = child ? child->gameObject().GetComponent<Platform::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  Platform::GameObject* objectIn(int id, const char* path) {
    Platform::Transform* child = cell(id)->Find(path);
    return child ? &child->gameObject() : nullptr;
  }
  // Reads the file on disk and not the live record, so it proves that a claim was written out. The
  // parse throws when the file is missing or is not valid JSON.
  nlohmann::json Saved() {
    std::ifstream file(screens.player().SaveFilePath());
    std::stringstream text;
    text << file.rdbuf();
    return nlohmann::json::parse(text.str())["userData"]["value"];
  }
  // Runs until the item flies have started and landed (the fly forms have closed).
  void Land() {
    // The fly form must be seen open first; otherwise the wait for it to close could succeed at
    // once, before a single item had landed.
    EXPECT_TRUE(screens.RunUntil([] { return MainScreensRig::IsOpen(EnumUIForm::UIItemsFlyForm); }, 5));
    EXPECT_TRUE(screens.RunUntil([] { return !MainScreensRig::IsOpen(EnumUIForm::UIItemsFlyForm); }, 400));
    screens.RunFrames(2);
  }

  // gtest builds a new fixture for each test, so every test has its own rig.
  MainScreensRig screens;
};

TEST_F(OnlineRewardFormTest, CellsShowTheirMinutesRewardAndClaimState) {
  // One cell for each state a reward can be in. The minutes in the tips are the row's seconds
  // divided by 60: 60 s gives 1 and 300 s gives 5.
  UIOnlineRewardForm* form = OpenWith({{1, {true, true}}, {2, {true, false}}, {3, {false, false}}});
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(textIn(1, "RewardTipText"), "Claim online in 1 minutes");
  EXPECT_EQ(textIn(2, "RewardTipText"), "Claim online in 5 minutes");
  // claimed: disabled "Claimed"; reached: enabled "Claim"; ahead: disabled "Claim".
  EXPECT_FALSE(claim(1)->interactable());
  EXPECT_EQ(textIn(1, "ClaimBtn/ClaimText"), "Claimed");
  EXPECT_TRUE(claim(2)->interactable());
  EXPECT_EQ(textIn(2, "ClaimBtn/ClaimText"), "Claim");
  EXPECT_FALSE(claim(3)->interactable());
  EXPECT_EQ(textIn(3, "ClaimBtn/ClaimText"), "Claim");

  // A currency cell hides the card frame and shows the plain currency icon with the amount.
  EXPECT_EQ(textIn(1, "RewardCell/gem_award/gem_num"), "X200");
  EXPECT_EQ(MainScreensRig::SpriteOf(objectIn(1, "RewardCell/gem_award/icon")), "Icons/icon_jinbi");
  EXPECT_FALSE(objectIn(1, "RewardCell/gem_award/cardBg")->activeSelf());
  EXPECT_EQ(textIn(2, "RewardCell/gem_award/gem_num"), "X10");
  EXPECT_EQ(MainScreensRig::SpriteOf(objectIn(2, "RewardCell/gem_award/icon")), "Icons/icon_zuanshi");

  // The card cell shows the card named by the reward, in the frame of its rarity.
  const Data::CardData* card = GameEntry::Data->GetData<Data::DataCard>()->GetCardData(11);
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(objectIn(4, "RewardCell/gem_award/cardBg")->activeSelf());
  EXPECT_EQ(MainScreensRig::SpriteOf(objectIn(4, "RewardCell/gem_award/cardBg")),
            Data::DataCard::CardQualityBg(card->Rarity())->fullName());
  EXPECT_EQ(MainScreensRig::SpriteOf(objectIn(4, "RewardCell/gem_award/icon")), "CardSkillIcon/" + std::string(card->Icon()));
  EXPECT_EQ(textIn(4, "RewardCell/gem_award/gem_num"), "X2");
  // Each error logged so far becomes a failure of its own, so the message itself appears in the
  // test output.
  for (const auto& line : screens.log().Lines()) if (line.level == LogLevel::Error) ADD_FAILURE() << line.message;

  auto* scroll = MainScreensRig::Child(form, "online_award_info")->GetComponent<Platform::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  // 0 is the bottom of the list and 1 its top. Scrolling down first gives the reopen something to
  // reset, and the same ScrollRect is read again afterwards.
  scroll->SetVerticalNormalizedPosition(0);
  form = screens.Reopen<UIOnlineRewardForm>(EnumUIForm::UIOnlineRewardForm);
  EXPECT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "the list opens at its top";
}

TEST_F(OnlineRewardFormTest, ClaimingGemsGrantsMarksSavesAndCountsThemToTheCounter) {
  ASSERT_NE(OpenWith({{2, {true, false}}}), nullptr);
  // Recording starts before the click so that no event of the claim is missed.
  screens.Tape<ItemUIChangeEventArgs>("Gem");
  screens.Tape<RefreshBattlePrepareFormRedPointEventArgs>("Refresh");
  ASSERT_TRUE(screens.Click(claim(2)));
  // The balance, the claimed flag and the button change with the click itself, before any gem has
  // landed; only the counter on the main form follows the landings.
  EXPECT_EQ(screens.user().gem, 10);
  EXPECT_EQ(screens.user().onlineRewardInfo[2], (State{true, true}));
  EXPECT_FALSE(claim(2)->interactable());
  EXPECT_EQ(textIn(2, "ClaimBtn/ClaimText"), "Claimed");
  EXPECT_EQ(Saved()["gem"], 10) << "saved at once";
  EXPECT_TRUE(screens.log().Contains(LogLevel::Info, "OnlineReward:2"));

  Land();
  // One refresh for the whole claim, although six gem events arrive.
  EXPECT_EQ(screens.Taped("Refresh").size(), 1u);
  // Ten gems in six steps of two; the step that reaches the balance and every later one is last.
  EXPECT_EQ(screens.Taped("Gem"), (std::vector<std::string>{"Gem 1 0 2 false false", "Gem 1 2 4 false false",
                                                           "Gem 1 4 6 false false", "Gem 1 6 8 false false",
                                                           "Gem 1 8 10 false true", "Gem 1 10 10 false true"}));
  EXPECT_EQ(MainScreensRig::TextOf(MainScreensRig::Main(), "gem_num"), "10");
}

TEST_F(OnlineRewardFormTest, AGemCountOfFiftyLandsInStepsOfNine) {
  screens.Tape<ItemUIChangeEventArgs>("Gem");
  // The arguments are the amount gained and the balance after it, so counting starts at 150 - 50 =
  // 100. Five steps of 9 reach 145; a sixth full step would give 154, so it stops at 150.
  UIOnlineRewardForm::PlayGemCount(50, 150);
  Land();
  EXPECT_EQ(screens.Taped("Gem"), (std::vector<std::string>{"Gem 1 100 109 false false", "Gem 1 109 118 false false",
                                                           "Gem 1 118 127 false false", "Gem 1 127 136 false false",
                                                           "Gem 1 136 145 false false", "Gem 1 145 150 false true"}));
}

TEST_F(OnlineRewardFormTest, ClaimingCoinsCountsFromTheOldBalance) {
  // A balance other than zero lets the first event show that counting starts from the old amount:
  // 50 + 200 = 250.
  screens.user().coinNum = BIorF(50);
  ASSERT_NE(OpenWith({{1, {true, false}}}), nullptr);
  screens.Tape<ItemUIChangeEventArgs2>("Coin");
  ASSERT_TRUE(screens.Click(claim(1)));
  EXPECT_EQ(static_cast<int>(screens.user().coinNum), 250);
  Land();
  const auto steps = screens.Taped("Coin");
  ASSERT_EQ(steps.size(), 7u) << "a first event with the old balance, then one per landing";
  EXPECT_EQ(steps.front(), "Coin 0 50 0 true false");
  // 50 + 5 * 34 = 220, and a sixth full step would give 254, so the last one ends at 250.
  EXPECT_EQ(steps.back(), "Coin 0 220 250 false true") << "steps of 34; the sixth reaches the balance";
  EXPECT_EQ(MainScreensRig::TextOf(MainScreensRig::Main(), "coin_num"), "250");
}

TEST_F(OnlineRewardFormTest, ClaimingACardAddsCopiesAndFliesItsCard) {
  auto& cards = screens.user().CollectedCardSkills;
  // This is a copy, while cards refers to the live record, so the two can be compared after the
  // claim.
  const auto before = cards[11];
  ASSERT_NE(OpenWith({{4, {true, false}}, {6, {true, false}}}), nullptr);
  ASSERT_TRUE(screens.Click(claim(4)));
  screens.RunFrames(1);
  EXPECT_EQ(cards[11].Item3, before.Item3 + 2);
  EXPECT_EQ(cards[11].Item1, before.Item1) << "the locked flag stays";
  EXPECT_EQ(cards[11].Item2, before.Item2) << "the level stays";
  auto* fly = MainScreensRig::Form<UIItemsFlyForm>(EnumUIForm::UIItemsFlyForm);
  ASSERT_NE(fly, nullptr);
  // The two copies fly as a single item.
  ASSERT_EQ(fly->flyItems.size(), 1u);
  // The sprite name is kept as a string because the fly form closes before the second claim is
  // made.
  const std::string commonCard = MainScreensRig::SpriteOf(&fly->flyItems[0].icon->gameObject());
  Land();

  const int epicBefore = cards[19].Item3;
  ASSERT_TRUE(screens.Click(claim(6)));
  screens.RunFrames(1);
  EXPECT_EQ(cards[19].Item3, epicBefore + 1);
  fly = MainScreensRig::Form<UIItemsFlyForm>(EnumUIForm::UIItemsFlyForm);
  ASSERT_NE(fly, nullptr);
  ASSERT_EQ(fly->flyItems.size(), 1u);
  EXPECT_NE(MainScreensRig::SpriteOf(&fly->flyItems[0].icon->gameObject()), commonCard) << "card 19 flies as epic";
  EXPECT_FALSE(screens.log().Contains(LogLevel::Error, "MyError"));
}

TEST_F(OnlineRewardFormTest, OnlyTheAnnouncedRewardIsRefreshedWhileOpenAndAReopenShowsAll) {
  UIOnlineRewardForm* form = OpenWith({{3, {false, false}}, {4, {false, false}}});
  ASSERT_NE(form, nullptr);
  // Both rewards become reached behind the open form, but the event names only 4, so cell 3 keeps
  // its old look until the reopen.
  screens.user().onlineRewardInfo[3] = {true, false};
  screens.user().onlineRewardInfo[4] = {true, false};
  screens.Fire(OnlineRewardEventArgs::Create(4));
  EXPECT_TRUE(claim(4)->interactable());
  EXPECT_FALSE(claim(3)->interactable());
  form = screens.Reopen<UIOnlineRewardForm>(EnumUIForm::UIOnlineRewardForm);
  EXPECT_TRUE(claim(3)->interactable());
  EXPECT_TRUE(claim(4)->interactable());
}

TEST_F(OnlineRewardFormTest, ACellWithoutARewardRowIsReportedAndLeftAsLaidOut) {
  UIOnlineRewardForm* form = OpenWith({});
  ASSERT_NE(form, nullptr);
  // The form takes its cells from the children of this parent, so one more child after the six
  // shipped cells becomes cell 7, for which there is no row.
  Platform::Transform* content = form->CellOf(1)->parent();
  screens.rig.game().engine().world().CreateGameObject("extra_cell", content, true);
  // Cleared so that the error found below can only come from the reopen.
  screens.log().ClearLines();
  form = screens.Reopen<UIOnlineRewardForm>(EnumUIForm::UIOnlineRewardForm);
  ASSERT_NE(form->CellOf(7), nullptr);
  EXPECT_TRUE(screens.log().Contains(LogLevel::Error, "Can not get OnlineReward row 7"));
  // Marked as reached, so the absent row is the only thing left to stop the claim.
  screens.user().onlineRewardInfo[7] = {true, false};
  form->Claim(7);
  EXPECT_EQ(screens.user().onlineRewardInfo[7], (State{true, false})) << "nothing to grant, nothing claimed";
  EXPECT_TRUE(claim(2) != nullptr) << "the other cells are filled as before";
}

TEST_F(OnlineRewardFormTest, ThePopupDrawsOverTheMainFormAndTheBattlePage) {
  UIOnlineRewardForm* form = OpenWith({});
  ASSERT_NE(form, nullptr);
  int pagesTop = 0;
  // The casts give both pages one type for the list. Inactive canvases count too, since a nested
  // canvas can carry a higher sorting order than its page.
  for (UGuiForm* page : {static_cast<UGuiForm*>(MainScreensRig::Main()), static_cast<UGuiForm*>(MainScreensRig::Prepare())})
    for (auto* canvas : page->gameObject().GetComponentsInChildren<Platform::Canvas>(true))
      pagesTop = std::max(pagesTop, canvas->sortingOrder());
  EXPECT_GT(form->Depth(), pagesTop);
}

TEST_F(OnlineRewardFormTest, ARewardNotReachedCannotBeClaimedAndTheCloseButtonCloses) {
  UIOnlineRewardForm* form = OpenWith({{5, {false, false}}});
  ASSERT_NE(form, nullptr);
  // Calling Claim directly bypasses the disabled button and shows that the method checks the
  // reached flag itself. Row 5 would grant 20 gems, so a balance of 0 means nothing was given.
  form->Claim(5);
  EXPECT_EQ(screens.user().gem, 0);
  EXPECT_EQ(screens.user().onlineRewardInfo[5], (State{false, false}));
  ASSERT_TRUE(screens.ClickChild(form, "close_btn"));
  screens.RunFrames(2);
  EXPECT_FALSE(MainScreensRig::IsOpen(EnumUIForm::UIOnlineRewardForm));
}

}  // namespace
}  // namespace Corvel
