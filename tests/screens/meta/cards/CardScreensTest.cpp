// The card-skill page, its cells and its popups in the booted game: draws for gems and by video,
// the guided first draw, the daily ad draws, slot purchases, equip, remove, upgrade and the
// slots-full tip, the draw result popup and the card feature reward, with what each saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/modules/DataCard.h"
#include "platform/core/ManualClock.h"
#include "platform/core/Clock.h"
#include "platform/engine/RectTransform.h"
#include "platform/framework/PlaySoundFailureEventArgs.h"
#include "platform/framework/PlaySoundSuccessEventArgs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "screens/meta/cards/CardSkillDetailParam.h"
#include "screens/meta/cards/DrawnCardSkill.h"
#include "screens/meta/cards/UIActiveCardSkillCell.h"
#include "screens/meta/cards/UIBlindboxCardSkillForm.h"
#include "screens/meta/cards/UICardSkillGachaCell.h"
#include "screens/meta/cards/UICardSkillDetailPopupForm.h"
#include "screens/meta/cards/UICardSkillForm.h"
#include "screens/meta/cards/UIInventoryCardSkillCell.h"
#include "screens/meta/cards/UIUnlockCardSkillRewardForm.h"
#include "platform/framework/ReferencePool.h"
#include "shell/events/HideGuidePrintFingerEventArgs.h"
#include "shell/forms/UIItemsFlyParam.h"
#include "shell/events/ItemUIChangeEventArgs.h"
#include "shell/events/PassMissionValueChangeEventArgs.h"
#include "shell/events/PlayerGemsShortageEventArgs.h"
#include "shell/events/RefreshActiveCardSkillEventArgs.h"
#include "shell/events/ShowGuidePrintFingerEventArgs.h"
#include "shell/events/UIFormOpenedEventArgs.h"
#include "shell/events/WatchAdSucceedEventArgs.h"
#include "tests/screens/meta/cards/CardScreensRig.h"

namespace Corvel {
namespace {

using Data::EnumCard;
using Data::GuideStep;
using Data::PassMissionType;
using Data::SkillSlotState;
using Platform::Color;
using Testing::CardScreensRig;

// Text colour of a price the player cannot pay, compared exactly; White is the colour when the
// gems suffice.
constexpr Color Red{1, 0, 0, 1};
constexpr Color White{1, 1, 1, 1};

// Each test boots its own game through the rig. The usual course is to set the record through
// rig.user(), open the page, tap or call a handler, then check the record, the cells and the saved
// file. The record is set before the page opens because the page reads it then; a later direct
// change needs RefreshUI.
class CardScreens : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(rig.booted) << "the game did not reach the game scene"; }

  UICardSkillForm* OpenPage() { return rig.Open<UICardSkillForm>(EnumUIForm::UICardSkillForm); }
  // Looks the form up afresh and gives null once it is closed, so tests use it both to reach the
  // popup and to prove that it has gone. A pointer kept from before the close must not be used
  // again.
  UIBlindboxCardSkillForm* Result() { return CardScreensRig::Form<UIBlindboxCardSkillForm>(EnumUIForm::UIBlindboxStierCardSkillForm); }
  UICardSkillDetailPopupForm* Detail() {
    return CardScreensRig::Form<UICardSkillDetailPopupForm>(EnumUIForm::UICardSkillDetailPopupForm);
  }
  // Owns a card: unlocked at `level` with `copies` towards the next level.
  void Own(int cardId, int level = 1, int copies = 0) { rig.user().CollectedCardSkills[cardId] = {false, level, copies}; }
  // The button is named by its child name, "oneBtn" or "tenBtn". The price text must exist under
  // it, as the lookup is dereferenced directly.
  Color PriceColour(UICardSkillForm& page, const char* button) {
    auto* text = CardScreensRig::Child(page, std::string("adapt/buyBg/") + button + "/goInBtn/gem/numText")
                     ->GetComponent<Platform::Text>();
    return text->color();
  }
  // Searches the inventory cells for the card, passing over references whose object is gone. Null
  // when the card is not listed. Call it again after the lists may have been rebuilt instead of
  // keeping the pointer.
  UIInventoryCardSkillCell* OwnedCell(UICardSkillForm& page, int cardId) {
    for (const auto& ref : page.ownedCells())
      if (auto* cell = ref.Get() ? ref.Get()->GetComponent<UIInventoryCardSkillCell>() : nullptr)
        if (cell->cardSkillId == cardId) return cell;
    return nullptr;
  }
  // Slots count from 0 and must not be negative; an index past the strip gives null. Buying a slot
  // rebuilds the strip, so fetch the cell again afterwards.
  UIActiveCardSkillCell* SlotCell(UICardSkillForm& page, int slot) {
    if (slot >= static_cast<int>(page.slotCells().size())) return nullptr;
    Platform::GameObject* object = page.slotCells()[static_cast<std::size_t>(slot)].Get();
    return object != nullptr ? object->GetComponent<UIActiveCardSkillCell>() : nullptr;
  }

  // Must stay above passNotices, whose initializer calls rig.Count: members are initialized in the
  // order they are declared.
  CardScreensRig rig;
  // Sum of the draw counts carried by the pass notices, not the number of notices: a ten-draw must
  // bring it to 10 however many events report it.
  int gacha = 0;
  int upgrades = 0;
  // Subscribes while the fixture is being built, so notices are caught from the test's first line
  // on. The reference points into the rig's std::map, whose entries do not move when further
  // counters are added.
  int& passNotices = rig.Count<PassMissionValueChangeEventArgs>([this](PassMissionValueChangeEventArgs& e) {
    if (e.PassMissionType == PassMissionType::GachaCard) gacha += e.Count;
    if (e.PassMissionType == PassMissionType::UpgradeCard) upgrades += e.Count;
  });
};

// The page ---------------------------------------------------------------------------------------

TEST_F(CardScreens, AFreshRecordShowsOneFreeSlotTheLockedOneAtFiftyAndEveryCard) {
  // The rig sets this flag for the other tests; cleared, the page offers the feature reward when
  // it opens.
  rig.user().unlockRewardInfo[Data::EnumFunction::Card_Unlock] = false;
  UICardSkillForm* page = OpenPage();
  ASSERT_NE(page, nullptr);
  rig.game.RunFrames(2);
  // A fresh record has one free slot followed by one locked slot for sale.
  ASSERT_EQ(page->slotCells().size(), 2u);
  EXPECT_TRUE(CardScreensRig::Shown(*SlotCell(*page, 0), "addImage"));
  EXPECT_TRUE(CardScreensRig::Shown(*SlotCell(*page, 1), "lockBg"));
  EXPECT_EQ(SlotCell(*page, 1)->shownPrice(), 50);
  // The leading space belongs to the price text; the draw prices below have it too.
  EXPECT_EQ(CardScreensRig::TextOf(*SlotCell(*page, 1), "lockBg/gemNum/numText"), " 50");
  // Equipped slots over usable ones: the locked slot is not counted, so two slots read "0/1".
  EXPECT_EQ(CardScreensRig::TextOf(*page, "adapt/activeBg/activeNumText"), "0/1");
  // The record holds locked cards as well, so its size is the number of cells to expect.
  EXPECT_EQ(page->ownedCells().size(), rig.user().CollectedCardSkills.size());
  EXPECT_TRUE(CardScreensRig::Shown(*OwnedCell(*page, 5), "contentBg/lockBtn")) << "locked cards are listed";
  // No gems: the draws are off and priced in red; both ad draws are there.
  EXPECT_FALSE(CardScreensRig::Interactable(*page, "adapt/buyBg/oneBtn"));
  EXPECT_FALSE(CardScreensRig::Interactable(*page, "adapt/buyBg/tenBtn"));
  EXPECT_EQ(PriceColour(*page, "oneBtn"), Red);
  EXPECT_TRUE(CardScreensRig::Interactable(*page, "adapt/buyBg/adBtn"));
  // Ad draws left today over the daily number; the left figure falls as draws are taken.
  EXPECT_EQ(CardScreensRig::TextOf(*page, "adapt/buyBg/adBtn/goInBtn/adContent/adText"), "2/2");
  EXPECT_TRUE(CardScreensRig::Shown(*page, "adapt/buyBg/adBtn/goInBtn/adContent/adIcon"));
  EXPECT_EQ(CardScreensRig::TextOf(*page, "adapt/buyBg/oneBtn/goInBtn/gem/numText"), " 20");
  EXPECT_EQ(CardScreensRig::TextOf(*page, "adapt/buyBg/tenBtn/goInBtn/gem/numText"), " 180");
  // The feature reward is offered over the page.
  EXPECT_NE(CardScreensRig::Form<UIUnlockCardSkillRewardForm>(EnumUIForm::UIUnlockCardSkillRewardForm), nullptr);
}

TEST_F(CardScreens, APopupOverThePageDrawsAboveItAndTheMainForm) {
  UICardSkillForm* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // The param is the card id and whether it is locked; card 3 is locked in a fresh record.
  auto* detail = rig.Open<UICardSkillDetailPopupForm>(EnumUIForm::UICardSkillDetailPopupForm, CardSkillDetailParam{3, true});
  ASSERT_NE(detail, nullptr);
  // Two forms in the page group must not reach the popup group's order.
  EXPECT_GT(detail->Depth(), page->Depth());
  EXPECT_GT(page->Depth(), UIExtension::GetUIForm(*GameEntry::UI, EnumUIForm::UIMainForm)->Depth());
}

// The 40 gems reach the record and the save at once on the claim. The display follows later, as
// flying items land one after another and each landing reports the count it moves from and to.
TEST_F(CardScreens, TheFeatureRewardPaysItsGemsOnceSavesAndCountsThemUpAsTheyLand) {
  rig.user().unlockRewardInfo[Data::EnumFunction::Card_Unlock] = false;
  rig.user().gem = 7;
  std::vector<std::pair<std::int64_t, std::int64_t>> landings;
  bool lastSeen = false;
  // Registered before the claim, so the first landing cannot be missed. IsLast is gathered over
  // the events, as one of them has to carry it.
  rig.Count<ItemUIChangeEventArgs>([&](ItemUIChangeEventArgs& e) {
    landings.emplace_back(e.FromItemCount, e.ToItemCount);
    lastSeen = lastSeen || e.IsLast;
  });
  int& finger = rig.Count<ShowGuidePrintFingerEventArgs>();
  // The pool's figures are shared by the whole process, so the check is against the number before
  // the fly, not against zero.
  const int flyRecordsBefore = Platform::Framework::ReferencePool::GetInfo<UIItemsFlyParam>().usingCount;
  UICardSkillForm* page = OpenPage();
  ASSERT_NE(page, nullptr);
  rig.game.RunFrames(2);
  auto* reward = CardScreensRig::Form<UIUnlockCardSkillRewardForm>(EnumUIForm::UIUnlockCardSkillRewardForm);
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(CardScreensRig::TextOf(*reward, "battle_popup_bg/reward_num"), "x40");
  ASSERT_TRUE(rig.Tap(*reward, "battle_popup_bg/claim_btn"));
  // 7 + 40 = 47, although no item has landed on the display yet.
  EXPECT_EQ(rig.user().gem, 47);
  EXPECT_TRUE(rig.user().unlockRewardInfo[Data::EnumFunction::Card_Unlock]);
  EXPECT_EQ(rig.SavedRecord()["gem"], 47);
  EXPECT_EQ(finger, 1) << "gems enough for a draw: the guide points at the one draw";
  EXPECT_EQ(CardScreensRig::Form<UIUnlockCardSkillRewardForm>(EnumUIForm::UIUnlockCardSkillRewardForm), nullptr);
  // Waits for the six landings, giving up after 300 frames; the fly's parameter then gets three
  // more frames to be released.
  ASSERT_TRUE(rig.game.RunUntil([&] { return landings.size() == 6; }, 300));
  rig.game.RunFrames(3);
  EXPECT_EQ(Platform::Framework::ReferencePool::GetInfo<UIItemsFlyParam>().usingCount, flyRecordsBefore)
      << "the fly's parameter went back to the pool";
  // 40 gems over six items: five landings of 7 make 35 and bring the count from 7 to 42, and the
  // last one carries the remaining 5 to 47.
  const std::vector<std::pair<std::int64_t, std::int64_t>> expected{{7, 14}, {14, 21}, {21, 28}, {28, 35}, {35, 42}, {42, 47}};
  EXPECT_EQ(landings, expected);
  EXPECT_TRUE(lastSeen);

  // Open again: no second reward.
  UIExtension::CloseUIForm(*GameEntry::UI, page);
  rig.game.RunFrames(2);
  // Opening the page is what offers the reward, so a second opening shows whether the flag stopped
  // it.
  ASSERT_NE(OpenPage(), nullptr);
  rig.game.RunFrames(2);
  EXPECT_EQ(CardScreensRig::Form<UIUnlockCardSkillRewardForm>(EnumUIForm::UIUnlockCardSkillRewardForm), nullptr);
}

// Draws ------------------------------------------------------------------------------------------

TEST_F(CardScreens, TheGuidedFirstDrawGivesCardOneForExactlyTwentyGemsAndSaves) {
  // Exactly the price of one draw, so the button must be on at equality and the balance must end
  // at 0.
  rig.user().gem = 20;
  // The fixed card 1 belongs to the guided draw; with this step already done the test would be
  // checking an ordinary draw.
  ASSERT_FALSE(rig.user().GuideInfo[GuideStep::CardSkillUnlock]);
  // Counted from before the page opens, so a hint hidden too early would show up as a second
  // event.
  int& hidden = rig.Count<HideGuidePrintFingerEventArgs>();
  UICardSkillForm* page = OpenPage();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(CardScreensRig::Interactable(*page, "adapt/buyBg/oneBtn"));
  EXPECT_EQ(PriceColour(*page, "oneBtn"), White);
  ASSERT_TRUE(rig.Tap(*page, "adapt/buyBg/oneBtn"));
  EXPECT_EQ(rig.user().gem, 0);
  EXPECT_TRUE(rig.user().GuideInfo[GuideStep::CardSkillUnlock]);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(gacha, 1);
  UIBlindboxCardSkillForm* result = Result();
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(result->cardIdWithNewCheck.size(), 1u);
  EXPECT_EQ(result->cardIdWithNewCheck[0].cardId, 1);
  EXPECT_TRUE(result->cardIdWithNewCheck[0].isNew);
  // Item1 is the locked flag, Item2 the level and Item3 the copies. The first copy both unlocks
  // the card and is counted, so Item3 is 1 and not 0.
  EXPECT_FALSE(rig.user().CollectedCardSkills[1].Item1);
  EXPECT_EQ(rig.user().CollectedCardSkills[1].Item3, 1);
  // The draw is saved while the result popup is still open, so leaving the game there loses
  // nothing.
  EXPECT_EQ(rig.SavedRecord()["gem"], 0);
  // The page behind the popup has already read the new balance of 0.
  EXPECT_FALSE(CardScreensRig::Interactable(*page, "adapt/buyBg/oneBtn"));
}

// 19 is one gem short. The guide step ends whether or not the draw happens, so the player is not
// held at a button he cannot afford.
TEST_F(CardScreens, ATapWithTooFewGemsDrawsNothingButStillEndsTheGuideStep) {
  rig.user().gem = 19;
  UICardSkillForm* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // Called directly, because the button is off with too few gems; this checks the handler's own
  // test of the balance.
  page->OnOneBtnClicked();
  rig.game.RunFrames(2);
  EXPECT_EQ(rig.user().gem, 19);
  EXPECT_EQ(Result(), nullptr);
  EXPECT_TRUE(rig.user().GuideInfo[GuideStep::CardSkillUnlock]);
  EXPECT_EQ(gacha, 0);
}

TEST_F(CardScreens, TenDrawsCostOneHundredEightyAndFlagOnlyTheFirstCopyOfALockedCardNew) {
  // One short of the price. Ten single draws would cost 200, so the bundle saves 20.
  rig.user().gem = 179;
  rig.user().GuideInfo[GuideStep::CardSkillUnlock] = true;
  UICardSkillForm* page = OpenPage();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(CardScreensRig::Interactable(*page, "adapt/buyBg/tenBtn"));
  EXPECT_EQ(PriceColour(*page, "tenBtn"), Red);
  // The record is changed directly and no event tells the page, so RefreshUI has to read it again.
  rig.user().gem = 180;
  page->RefreshUI();
  EXPECT_TRUE(CardScreensRig::Interactable(*page, "adapt/buyBg/tenBtn"));
  // A copy, not a reference: the draw changes the record, and the checks below need the locked
  // flags and copies from before it.
  const auto before = rig.user().CollectedCardSkills;
  ASSERT_TRUE(rig.Tap(*page, "adapt/buyBg/tenBtn"));
  EXPECT_EQ(rig.user().gem, 0);
  EXPECT_EQ(gacha, 10);
  UIBlindboxCardSkillForm* result = Result();
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(result->cardIdWithNewCheck.size(), 10u);
  std::set<int> seen;
  const Data::DataCard& cards = *GameEntry::Data->GetData<Data::DataCard>();
  for (const DrawnCardSkill& card : result->cardIdWithNewCheck) {
    // New means locked before the draw and not yet met in this list. If card 5 was locked and
    // comes twice, the first insert succeeds and gives true, the second fails and gives false. For
    // a card owned before, the left side is already false and the insert is skipped.
    const bool firstCopy = before.at(card.cardId).Item1 && seen.insert(card.cardId).second;
    EXPECT_EQ(card.isNew, firstCopy) << card.cardId;
    EXPECT_EQ(card.isEpic, cards.GetCardData(card.cardId)->Rarity() == Data::Quality::Epic);
    // The cards drawn are random, so the test checks the rule for each one: the ten-draw must
    // yield no Legendary card.
    EXPECT_NE(cards.GetCardData(card.cardId)->Rarity(), Data::Quality::Legendary);
  }
  int copies = 0;
  // The draws may fall on any mix of cards, so the gains are summed: ten draws must add ten copies
  // in total, first copies included.
  for (const auto& [id, card] : rig.user().CollectedCardSkills) copies += card.Item3 - before.at(id).Item3;
  EXPECT_EQ(copies, 10);
  EXPECT_EQ(rig.SavedRecord()["gem"], 0);
}

TEST_F(CardScreens, TwoAdDrawsADayWithTicketsThenTheButtonWaitsForAnotherDay) {
  // Time stands still at noon until the test moves it, so the daily limit does not depend on when
  // the test runs.
  Platform::ManualClock clock(Platform::DateTime(2024, 5, 10, 12, 0, 0));
  Platform::Clock::SetCurrent(&clock);
  // One ticket more than the two daily draws, so it is the daily count and not a lack of tickets
  // that ends them.
  rig.user().ticketSkipAd = 3;
  rig.user().GuideInfo[GuideStep::CardSkillUnlock] = true;
  // A draw paid with a ticket reports a watched ad too, so two draws must give two events.
  int& watched = rig.Count<WatchAdSucceedEventArgs>();
  UICardSkillForm* page = OpenPage();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(CardScreensRig::Shown(*page, "adapt/buyBg/adBtn/goInBtn/adContent/adTicketIcon"));
  for (int draw = 1; draw <= 2; ++draw) {
    ASSERT_TRUE(rig.Tap(*page, "adapt/buyBg/adBtn"));
    ASSERT_NE(Result(), nullptr) << draw;
    // The result popup lies over the page and would be in the way of the next tap.
    UIExtension::CloseUIForm(*GameEntry::UI, Result());
    rig.game.RunFrames(2);
  }
  // ViewAdCount holds the draws still left, not those taken: it goes from 2 to 0. The tickets go
  // from 3 to 1.
  const Data::ViewAdFree& draws = rig.user().shopCountAndTime[Data::EnumShop::AdCard];
  EXPECT_EQ(draws.ViewAdCount, 0);
  EXPECT_EQ(rig.user().ticketSkipAd, 1);
  EXPECT_EQ(watched, 2);
  EXPECT_EQ(gacha, 2);
  EXPECT_FALSE(CardScreensRig::Interactable(*page, "adapt/buyBg/adBtn"));
  EXPECT_TRUE(CardScreensRig::Shown(*page, "adapt/buyBg/adBtn/goInBtn/countDownText"));
  EXPECT_FALSE(CardScreensRig::Shown(*page, "adapt/buyBg/adBtn/goInBtn/adContent"));
  // A stale tap (the handler run directly) spends nothing.
  page->OnAdBtnClicked();
  rig.game.RunFrames(2);
  EXPECT_EQ(rig.user().ticketSkipAd, 1);
  EXPECT_EQ(Result(), nullptr);

  // Later the same day nothing comes back; on the next day both do.
  UIExtension::CloseUIForm(*GameEntry::UI, page);
  rig.game.RunFrames(2);
  // Eleven hours later, but still 10 May.
  clock.Set(Platform::DateTime(2024, 5, 10, 23, 0, 0));
  page = OpenPage();
  EXPECT_EQ(rig.user().shopCountAndTime[Data::EnumShop::AdCard].ViewAdCount, 0);
  UIExtension::CloseUIForm(*GameEntry::UI, page);
  rig.game.RunFrames(2);
  // Just an hour and a half after the last check and 12.5 hours after the draws, but the date has
  // changed. The refill goes by calendar day, not by 24 hours elapsed, and it happens as the page
  // opens.
  clock.Set(Platform::DateTime(2024, 5, 11, 0, 30, 0));
  page = OpenPage();
  EXPECT_EQ(rig.user().shopCountAndTime[Data::EnumShop::AdCard].ViewAdCount, 2);
  EXPECT_TRUE(CardScreensRig::Interactable(*page, "adapt/buyBg/adBtn"));
  // The clock is a local of this test, so the shared pointer to it is cleared before it goes out
  // of scope.
  Platform::Clock::SetCurrent(nullptr);
}

TEST_F(CardScreens, AVideoDrawIsGrantedWhenTheVideoEndsAndAFailedOneGivesNothing) {
  rig.user().GuideInfo[GuideStep::CardSkillUnlock] = true;
  UICardSkillForm* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // Plays the part of a video that failed: the callback is run directly with false, and the day's
  // count must stay at 2.
  page->VideoAdCallBack(false);
  rig.game.RunFrames(2);
  EXPECT_EQ(rig.user().shopCountAndTime[Data::EnumShop::AdCard].ViewAdCount, 2);
  EXPECT_EQ(Result(), nullptr);
  // No ticket: the stand-in library plays the video and answers a few frames later.
  ASSERT_TRUE(rig.Tap(*page, "adapt/buyBg/adBtn", 1));
  ASSERT_TRUE(rig.game.RunUntil([&] { return Result() != nullptr; }, 600)) << "the video never ended";
  // The count falls from 2 to 1 when the draw is granted, not when the button is tapped.
  EXPECT_EQ(rig.user().shopCountAndTime[Data::EnumShop::AdCard].ViewAdCount, 1);
  EXPECT_EQ(rig.user().gem, 0) << "no gems are spent";
  // Searches the text of the saved shop entries, so the test need not know how the save lays out
  // the map's keys.
  EXPECT_EQ(rig.SavedRecord()["shopCountAndTime"].dump().find("\"ViewAdCount\":1") != std::string::npos, true);
}

// Slots ------------------------------------------------------------------------------------------

TEST_F(CardScreens, BuyingTheLockedSlotAddsTheNextOneAtTwiceThePrice) {
  // Exactly the price of the locked slot, which leaves 0.
  rig.user().gem = 50;
  UICardSkillForm* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(rig.Tap(*SlotCell(*page, 1), "lockBg/unlockBtn"));
  EXPECT_EQ(rig.user().gem, 0);
  ASSERT_EQ(rig.user().cardSkillSlots.size(), 3u);
  // The slot bought turns from locked to free in place, and a new locked one is added behind it,
  // so there is one for sale again.
  EXPECT_EQ(rig.user().cardSkillSlots[1].skillSlotState, SkillSlotState::Free);
  EXPECT_EQ(rig.user().cardSkillSlots[2].skillSlotState, SkillSlotState::Lock);
  ASSERT_EQ(page->slotCells().size(), 3u) << "the strip was rebuilt";
  // 50 for the first slot for sale, 100 for the next. The cell is fetched anew, since the old
  // strip's cells were replaced.
  EXPECT_EQ(SlotCell(*page, 2)->shownPrice(), 100);
  EXPECT_EQ(CardScreensRig::TextOf(*page, "adapt/activeBg/activeNumText"), "0/2");
  EXPECT_EQ(rig.SavedRecord()["cardSkillSlots"].size(), 3u);
  // With 0 gems left the 100 cannot be paid.
  EXPECT_EQ(CardScreensRig::Child(*SlotCell(*page, 2), "lockBg/gemNum/numText")->GetComponent<Platform::Text>()->color(), Red);
}

TEST_F(CardScreens, TooFewGemsForASlotOnlyTellTheMainForm) {
  // One gem below the price of 50.
  rig.user().gem = 49;
  int& shortage = rig.Count<PlayerGemsShortageEventArgs>();
  UICardSkillForm* page = OpenPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(CardScreensRig::Child(*SlotCell(*page, 1), "lockBg/gemNum/numText")->GetComponent<Platform::Text>()->color(), Red);
  // Unlike the draw buttons, this one stays tappable without the gems: the tap has to get through
  // so that the shortage can be reported.
  ASSERT_TRUE(rig.Tap(*SlotCell(*page, 1), "lockBg/unlockBtn"));
  EXPECT_EQ(shortage, 1);
  EXPECT_EQ(rig.user().gem, 49);
  EXPECT_EQ(rig.user().cardSkillSlots.size(), 2u);
}

// No frame runs between the two calls, so both reach the same old cell, which still offers the
// slot at 50. The second must see that the slot is no longer locked.
TEST_F(CardScreens, ASecondTapBeforeTheStripIsRebuiltBuysNothingMore) {
  rig.user().gem = 1000;
  UICardSkillForm* page = OpenPage();
  ASSERT_NE(page, nullptr);
  UIActiveCardSkillCell* locked = SlotCell(*page, 1);
  locked->unlockCardSkillSlot(50);
  locked->unlockCardSkillSlot(50);
  // One payment: 1000 - 50 = 950, where a second would have left less and added a fourth slot.
  EXPECT_EQ(rig.user().gem, 950);
  EXPECT_EQ(rig.user().cardSkillSlots.size(), 3u);
}

// Detail popup -----------------------------------------------------------------------------------

TEST_F(CardScreens, EquippingFillsTheFreeSlotAndRemovingEmptiesIt) {
  rig.user().GuideInfo[GuideStep::UseCardSKill] = true;
  // Level 1 without spare copies; card 2 is the one the record's slots name AttackSpeed.
  Own(2);
  UICardSkillForm* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(rig.Tap(*OwnedCell(*page, 2), "contentBg/content/cardSkillBtn"));
  UICardSkillDetailPopupForm* detail = Detail();
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(rig.user().hasLookedCardDetail[2]) << "looked at";
  // Equip and remove exclude each other: a card in no slot offers the first, an equipped card the
  // second.
  EXPECT_TRUE(CardScreensRig::Shown(*detail, "popupBg/equipBtn"));
  EXPECT_FALSE(CardScreensRig::Shown(*detail, "popupBg/removeBtn"));
  // The popup places its card differently for owned and locked cards; the locked position is
  // checked in the locked card's test.
  EXPECT_EQ(detail->innerCell()->gameObject().rectTransform()->anchoredPosition(), UICardSkillDetailPopupForm::OwnedCellPosition);
  ASSERT_TRUE(rig.Tap(*detail, "popupBg/equipBtn"));
  EXPECT_EQ(rig.user().cardSkillSlots[0].skillSlotState, SkillSlotState::Equipped);
  EXPECT_EQ(rig.user().cardSkillSlots[0].equippedSkill, EnumCard::AttackSpeed);
  // Gives the popup time to close. The pointer in detail is stale from here on and is fetched
  // again before its next use.
  rig.game.RunFrames(2);
  EXPECT_EQ(Detail(), nullptr) << "the popup closes";
  // One of one usable slot is filled; the locked slot still does not count.
  EXPECT_EQ(CardScreensRig::TextOf(*page, "adapt/activeBg/activeNumText"), "1/1");
  EXPECT_TRUE(CardScreensRig::Shown(*SlotCell(*page, 0), "content"));
  EXPECT_TRUE(CardScreensRig::Shown(*OwnedCell(*page, 2), "contentBg/content/isEquiped"));

  // The slot's card opens its popup, which offers the removal.
  ASSERT_TRUE(rig.Tap(*SlotCell(*page, 0), "content/cardSkillBtn"));
  detail = Detail();
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(CardScreensRig::Shown(*detail, "popupBg/removeBtn"));
  EXPECT_FALSE(CardScreensRig::Shown(*detail, "popupBg/equipBtn"));
  // Four frames instead of the usual two, since the page's counter is read straight afterwards.
  ASSERT_TRUE(rig.Tap(*detail, "popupBg/removeBtn", 4));
  EXPECT_EQ(rig.user().cardSkillSlots[0].skillSlotState, SkillSlotState::Free);
  EXPECT_EQ(CardScreensRig::TextOf(*page, "adapt/activeBg/activeNumText"), "0/1");
}

TEST_F(CardScreens, WithEverySlotTakenTheEquipButtonSlidesTheFullTipAndIgnoresTapsMeanwhile) {
  rig.user().GuideInfo[GuideStep::UseCardSKill] = true;
  Own(2);
  Own(3);
  // A fresh record has one usable slot, and this fills it with card 2. The second slot is locked,
  // so card 3 has nowhere to go.
  rig.user().cardSkillSlots[0] = {SkillSlotState::Equipped, EnumCard::AttackSpeed};
  ASSERT_NE(OpenPage(), nullptr);
  UICardSkillDetailPopupForm* detail = rig.Open<UICardSkillDetailPopupForm>(EnumUIForm::UICardSkillDetailPopupForm,
                                                                             CardSkillDetailParam{3, false});
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(CardScreensRig::Shown(*detail, "popupBg/equipBtn"));
  ASSERT_TRUE(rig.Tap(*detail, "popupBg/equipBtn"));
  EXPECT_TRUE(detail->tipShowing());
  EXPECT_TRUE(CardScreensRig::Shown(*detail, "popupBg/fullTipsBg"));
  EXPECT_EQ(rig.user().cardSkillSlots[0].equippedSkill, EnumCard::AttackSpeed) << "nothing is equipped";
  // Time since the first tap, with two frames of 0.02 s per tap: the second tap comes at 0.54 s,
  // the tip must still be up at 1.08 s and must be gone at 1.68 s. Changing the tip's duration
  // means adjusting these waits.
  rig.Seconds(0.5f);
  rig.Tap(*detail, "popupBg/equipBtn");
  rig.Seconds(0.5f);
  EXPECT_TRUE(detail->tipShowing()) << "a tap during the tip starts nothing";
  rig.Seconds(0.6f);
  EXPECT_FALSE(detail->tipShowing());
  EXPECT_FALSE(CardScreensRig::Shown(*detail, "popupBg/fullTipsBg"));
  // Shows that the block on taps ends with the tip and does not stay on.
  ASSERT_TRUE(rig.Tap(*detail, "popupBg/equipBtn"));
  EXPECT_TRUE(detail->tipShowing()) << "after the tip a tap shows it again";
  EXPECT_NE(Detail(), nullptr) << "the popup stays";
}

TEST_F(CardScreens, UpgradingSpendsTheCopiesOfTheNextLevelAndRaisesTheValueShown) {
  const Data::DataCard& cards = *GameEntry::Data->GetData<Data::DataCard>();
  // The row of level 2 holds the copies needed to rise from 1 to 2, not those to leave level 2.
  // Reading it from the table keeps the test right when the numbers are tuned.
  const int need = cards.GetCardLevelData(2)->CardNum();
  // Exactly enough, so the upgrade must be allowed at equality and leave 0 copies.
  Own(2, 1, need);
  UICardSkillForm* page = OpenPage();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(CardScreensRig::Shown(*OwnedCell(*page, 2), "contentBg/content/upgradeArrow"));
  EXPECT_EQ(CardScreensRig::TextOf(*OwnedCell(*page, 2), "contentBg/content/cardCollectSlider/cardCollectText"),
            std::to_string(need) + "/" + std::to_string(need));
  UICardSkillDetailPopupForm* detail =
      rig.Open<UICardSkillDetailPopupForm>(EnumUIForm::UICardSkillDetailPopupForm, CardSkillDetailParam{2, false});
  ASSERT_NE(detail, nullptr);
  const std::string before = CardScreensRig::TextOf(*detail, "popupBg/skillDesc");
  // The value sits in a colour tag inside the description. It is 1.05 at level 1 and must read
  // 1.08 after the upgrade.
  EXPECT_NE(before.find("<color=#32ff00>1.05</color>"), std::string::npos) << before;
  ASSERT_TRUE(CardScreensRig::Interactable(*detail, "popupBg/upgradeBtn"));
  ASSERT_TRUE(rig.Tap(*detail, "popupBg/upgradeBtn"));
  EXPECT_EQ(rig.user().CollectedCardSkills[2].Item2, 2);
  EXPECT_EQ(rig.user().CollectedCardSkills[2].Item3, 0);
  EXPECT_EQ(upgrades, 1);
  EXPECT_NE(CardScreensRig::TextOf(*detail, "popupBg/skillDesc").find("<color=#32ff00>1.08</color>"), std::string::npos);
  // The popup has refreshed itself: with 0 copies left the next level cannot be paid.
  EXPECT_FALSE(CardScreensRig::Interactable(*detail, "popupBg/upgradeBtn"));
  EXPECT_NE(Detail(), nullptr) << "the popup stays open";
  EXPECT_FALSE(CardScreensRig::Shown(*OwnedCell(*page, 2), "contentBg/content/upgradeArrow")) << "the list cell followed";
  EXPECT_EQ(CardScreensRig::TextOf(*OwnedCell(*page, 2), "contentBg/content/textBg/levelText"), "Level 2");
}

TEST_F(CardScreens, AtTheTopLevelTheCellReadsMaxAndNothingUpgrades) {
  const Data::DataCard& cards = *GameEntry::Data->GetData<Data::DataCard>();
  const int top = cards.GetCardData(14)->MaxLevel();
  // 99 copies are given so that the level cap, not a lack of copies, is what stops the upgrade.
  Own(14, top, 99);
  UICardSkillForm* page = OpenPage();
  ASSERT_NE(page, nullptr);
  UIInventoryCardSkillCell* cell = OwnedCell(*page, 14);
  EXPECT_EQ(CardScreensRig::TextOf(*cell, "contentBg/content/cardCollectSlider/cardCollectText"), "max.");
  // The slider is held at 0 at the top level even though copies are in hand.
  EXPECT_EQ(CardScreensRig::Child(*cell, "contentBg/content/cardCollectSlider")->GetComponent<Platform::Slider>()->value(), 0);
  EXPECT_FALSE(CardScreensRig::Shown(*cell, "contentBg/content/upgradeArrow"));
  UICardSkillDetailPopupForm* detail =
      rig.Open<UICardSkillDetailPopupForm>(EnumUIForm::UICardSkillDetailPopupForm, CardSkillDetailParam{14, false});
  ASSERT_NE(detail, nullptr);
  EXPECT_FALSE(CardScreensRig::Interactable(*detail, "popupBg/upgradeBtn"));
  // The button is off, so the handler is called directly: it must refuse on its own, without
  // looking up a level that the table may not have.
  detail->OnUpgradeBtnClick();
  EXPECT_EQ(rig.user().CollectedCardSkills[14].Item2, top);
  EXPECT_EQ(rig.game.log().Count(Platform::LogLevel::Error), 0) << "no level past the top is looked up";
}

TEST_F(CardScreens, ALockedCardsPopupOffersNothingAndLeavesTheNewMark) {
  UICardSkillForm* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // A locked cell is tapped through its own button, lockBtn, and not through the cardSkillBtn of
  // owned cells.
  ASSERT_TRUE(rig.Tap(*OwnedCell(*page, 4), "contentBg/lockBtn"));
  UICardSkillDetailPopupForm* detail = Detail();
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(detail->islock);
  // The button is shown but off, so the popup keeps its layout while a locked card cannot be
  // equipped.
  EXPECT_TRUE(CardScreensRig::Shown(*detail, "popupBg/equipBtn"));
  EXPECT_FALSE(CardScreensRig::Interactable(*detail, "popupBg/equipBtn"));
  EXPECT_FALSE(CardScreensRig::Shown(*detail, "popupBg/removeBtn"));
  EXPECT_EQ(detail->innerCell()->gameObject().rectTransform()->anchoredPosition(), UICardSkillDetailPopupForm::LockedCellPosition);
  // Asked with count(), because reading with [] could itself add the entry being tested for.
  EXPECT_EQ(rig.user().hasLookedCardDetail.count(4), 0u);
  EXPECT_FALSE(CardScreensRig::Interactable(*detail->innerCell(), "contentBg/lockBtn")) << "the popup's card is a picture";
  ASSERT_TRUE(rig.Tap(*detail, "popupBg/closeBtn"));
  EXPECT_EQ(Detail(), nullptr);
}

TEST_F(CardScreens, TheGuideCardIsPointedAtInTheListThenAtEquipAndEquippingEndsTheStep) {
  // With the first step done, the guide's next step is to use a card.
  rig.user().GuideInfo[GuideStep::CardSkillUnlock] = true;
  std::vector<GuideStep> pointed;
  // Registered before the page opens, since the opening itself points the finger.
  rig.Count<ShowGuidePrintFingerEventArgs>([&](ShowGuidePrintFingerEventArgs& e) { pointed.push_back(e.guideStep); });
  int& hidden = rig.Count<HideGuidePrintFingerEventArgs>();
  // The guide card has to be owned before the page builds its list, or there would be no cell to
  // point at.
  rig.player().UnlockCardSkill(1);
  UICardSkillForm* page = OpenPage();
  ASSERT_NE(page, nullptr);
  rig.game.RunFrames(1);
  // Exactly one pointer at this stage, aimed at the card in the list.
  EXPECT_EQ(pointed, std::vector<GuideStep>{GuideStep::UseCardSKill});
  EXPECT_TRUE(CardScreensRig::Shown(*OwnedCell(*page, 1), "contentBg/content/newBg"));
  ASSERT_TRUE(rig.Tap(*OwnedCell(*page, 1), "contentBg/content/cardSkillBtn"));
  ASSERT_NE(Detail(), nullptr);
  // The popup points again, at its equip button. A lower bound is used, so a repeated pointer does
  // not fail the test.
  EXPECT_GE(pointed.size(), 2u);
  EXPECT_FALSE(CardScreensRig::Shown(*OwnedCell(*page, 1), "contentBg/content/newBg")) << "looked at";
  ASSERT_TRUE(rig.Tap(*Detail(), "popupBg/equipBtn"));
  EXPECT_TRUE(rig.user().GuideInfo[GuideStep::UseCardSKill]);
  EXPECT_EQ(hidden, 1);
  // Card 1 is stored in the slot as Power.
  EXPECT_EQ(rig.user().cardSkillSlots[0].equippedSkill, EnumCard::Power);
}

// Draw result ------------------------------------------------------------------------------------

class DrawResult : public CardScreens {
 protected:
  // Hands the list straight to the popup without a draw, so a test chooses the cards and their new
  // and epic flags itself. The fields are card id, new, epic.
  UIBlindboxCardSkillForm* Show(DrawnCardSkills cards) {
    return rig.Open<UIBlindboxCardSkillForm>(EnumUIForm::UIBlindboxStierCardSkillForm, std::move(cards));
  }
  // Call this before Show, or the first sounds are missed. Sounds are told apart by a part of
  // their asset name.
  void CountSounds() {
    auto count = [this](const std::string& asset) {
      if (asset.find("NewCard") != std::string::npos) ++reveals;
      if (asset.find("GetCard") != std::string::npos) ++landed;
    };
    // Success and failure are both counted: what matters is that the popup asked for the sound,
    // even where the headless game cannot play it.
    rig.Count<Platform::Framework::PlaySoundSuccessEventArgs>(
        [count](Platform::Framework::PlaySoundSuccessEventArgs& e) { count(e.SoundAssetName); });
    rig.Count<Platform::Framework::PlaySoundFailureEventArgs>(
        [count](Platform::Framework::PlaySoundFailureEventArgs& e) { count(e.SoundAssetName); });
  }
  int reveals = 0;
  // One landing sound is expected per card, so this is also the number of cards that have arrived.
  int landed = 0;
};

TEST_F(DrawResult, TenCardsFlyOutOneByOneAndTheCloseWaitsForTheBoxAndTheLastCard) {
  CountSounds();
  DrawnCardSkills drawn;
  // Neither new nor epic, so the reveal sound must stay silent for the whole run.
  for (int i = 1; i <= 10; ++i) drawn.push_back({i, false, false});
  UIBlindboxCardSkillForm* result = Show(drawn);
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(result->cards().size(), 10u);
  EXPECT_FALSE(CardScreensRig::Interactable(*result, "close_btn"));
  EXPECT_FALSE(CardScreensRig::Shown(*result, "close_btn/claim_text"));
  Platform::Image* box = CardScreensRig::Child(*result, "blindbox")->GetComponent<Platform::Image>();
  EXPECT_EQ(box->spriteName(), "CardSkillForm/blindbox_closed");
  // The close needs two things, checked one by one. By 1.3 s the box is open and the handler
  // attached, but the button is still off; at 2.3 s fewer than ten cards have landed; at 2.5 s the
  // last is down and the button is on. The waits must follow any change to the animation.
  rig.Seconds(1.3f);
  EXPECT_TRUE(result->closeHandlerAttached()) << "the box has opened";
  EXPECT_EQ(box->spriteName(), "CardSkillForm/blindbox_open") << "the skeleton's frame is drawn";
  EXPECT_FALSE(CardScreensRig::Interactable(*result, "close_btn")) << "cards are still flying";
  rig.Seconds(1.0f);
  EXPECT_LT(landed, 10);
  rig.Seconds(0.2f);
  EXPECT_TRUE(CardScreensRig::Interactable(*result, "close_btn"));
  EXPECT_TRUE(CardScreensRig::Shown(*result, "close_btn/claim_text"));
  EXPECT_EQ(landed, 10);
  EXPECT_EQ(reveals, 0) << "no new and no epic card";
  // The last two sit centred under the two full rows.
  const Platform::Vector3 ninth = result->cards()[8].Get()->transform().position();
  const Platform::Vector3 tenth = result->cards()[9].Get()->transform().position();
  const Platform::Vector3 centre = CardScreensRig::Child(*result, "item_pos")->transform().position();
  // Two cards are centred when the middle between them is the centre's x; their distance from each
  // other does not matter.
  EXPECT_NEAR((ninth.x + tenth.x) / 2, centre.x, 0.01f);
  EXPECT_LT(ninth.y, centre.y);

  // Counted from here, so that the opening of this popup is not included; the close tap must raise
  // each event once.
  int& opened = rig.Count<UIFormOpenedEventArgs>();
  int& refresh = rig.Count<RefreshActiveCardSkillEventArgs>();
  ASSERT_TRUE(rig.Tap(*result, "close_btn"));
  EXPECT_EQ(Result(), nullptr);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(refresh, 1);
}

TEST_F(DrawResult, ACloseTapBeforeTheBoxHasOpenedDoesNothing) {
  UIBlindboxCardSkillForm* result = Show({{2, true, false}});
  ASSERT_NE(result, nullptr);
  // Far less than the 1.3 s by which the test above finds the box open.
  rig.Seconds(0.3f);
  // Made tappable early, the button still has no handler until the box has opened.
  CardScreensRig::Child(*result, "close_btn")->GetComponent<Platform::Button>()->SetInteractable(true);
  // The tap's result is not checked: it may reach the button, but the popup must stay.
  rig.Tap(*result, "close_btn");
  EXPECT_NE(Result(), nullptr);
}

TEST_F(DrawResult, ANewOrEpicCardAddsTheRevealSound) {
  CountSounds();
  // A plain card and an epic one that is not new: being epic is enough for the reveal, so one
  // reveal goes with two landings.
  UIBlindboxCardSkillForm* result = Show({{2, false, false}, {14, false, true}});
  ASSERT_NE(result, nullptr);
  rig.Seconds(2.5f);
  EXPECT_EQ(reveals, 1);
  EXPECT_EQ(landed, 2);
  Platform::GameObject* epic = result->cards()[1].Get();
  ASSERT_NE(epic, nullptr);
  EXPECT_EQ(CardScreensRig::Child(*epic->GetComponent<UICardSkillGachaCell>(), "contentBg")->GetComponent<Platform::Image>()->spriteName(),
            "Community/ui_tcdk_5");
}

TEST_F(DrawResult, WithoutAListNoCardIsShownAndTheCloseNeverWorks) {
  // First a list with no cards in it, which the popup must open with; it is closed again before
  // the second case.
  auto* result = Show({});
  ASSERT_NE(result, nullptr);
  UIExtension::CloseUIForm(*GameEntry::UI, result);
  rig.game.RunFrames(2);
  // An int where a card list is expected. The form still opens but logs the error, and without a
  // list the box sequence never attaches the close handler.
  ASSERT_TRUE(UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UIBlindboxStierCardSkillForm, 5));
  rig.game.RunFrames(1);
  result = Result();
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(rig.game.log().Contains(Platform::LogLevel::Error, "cardIdWithNewCheck is nil"));
  // Well past the 2.5 s that a run of ten cards takes, so a handler that was merely late would be
  // seen.
  rig.Seconds(3);
  EXPECT_TRUE(result->cards().empty());
  EXPECT_FALSE(result->closeHandlerAttached());
}

TEST_F(DrawResult, ClosingTheResultRebuildsThePagesLists) {
  rig.user().gem = 20;
  // With both guide steps done this is an ordinary draw, so the card is not known beforehand and
  // is read from the result.
  rig.user().GuideInfo[GuideStep::CardSkillUnlock] = true;
  rig.user().GuideInfo[GuideStep::UseCardSKill] = true;
  UICardSkillForm* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(rig.Tap(*page, "adapt/buyBg/oneBtn"));
  UIBlindboxCardSkillForm* result = Result();
  ASSERT_NE(result, nullptr);
  const int drawn = result->cardIdWithNewCheck[0].cardId;
  // The record already has the card unlocked, but the cell keeps its lock while the popup is open,
  // so the list does not give the result away.
  EXPECT_TRUE(CardScreensRig::Shown(*OwnedCell(*page, drawn), "contentBg/lockBtn")) << "the list waits for the popup";
  rig.Seconds(2.2f);
  // Three frames, so that the close can reach the page and its lists are rebuilt before they are
  // read.
  ASSERT_TRUE(rig.Tap(*result, "close_btn", 3));
  EXPECT_FALSE(CardScreensRig::Shown(*OwnedCell(*page, drawn), "contentBg/lockBtn"));
  // Fetched again, since the rebuilt list may hold another cell for the card; it is owned now and
  // not yet looked at, hence the new mark.
  EXPECT_TRUE(CardScreensRig::Shown(*OwnedCell(*page, drawn), "contentBg/content/newBg"));
}

}  // namespace
}  // namespace Corvel
