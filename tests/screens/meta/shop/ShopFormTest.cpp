// The shop page on its shipped template in the booted game: the list it builds, the daily rows
// (free once a day by the day of the month, then two videos for row 14), the buy rows, the offers
// and their success popup, the jump to the gem section and the page switch that closes it.
#include <gtest/gtest.h>

#include "data/modules/DataShop.h"
#include "platform/engine/RectTransform.h"
#include "platform/services/PublisherLibraryStandIn.h"
#include "platform/framework/EventComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/meta/shop/UIShopForm.h"
#include "screens/meta/shop/UIShopGameSpeedGift.h"
#include "screens/meta/shop/UIShopItemCell.h"
#include "screens/meta/shop/UIShopPacks.h"
#include "shell/events/ItemUIChangeEventArgs.h"
#include "shell/events/MainFormTitleChangeEventArgs.h"
#include "shell/events/MainFormTogglesEventArgs.h"
#include "shell/events/PlayerDiamondChangeEventArgs.h"
#include "shell/events/PlayerDungeonKeyChangeEventArgs.h"
#include "shell/events/WatchAdSucceedEventArgs.h"
#include "shell/entry/GameEntry.h"
#include "shell/forms/UIExtension.h"
#include "tests/screens/meta/MetaScreensRig.h"

namespace Corvel {
namespace {

using Data::EnumShop;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::LogLevel;
using Testing::MetaScreensRig;

// Collects the direct children of a section that are active and carry the component, in child
// order. A hidden cell is left out, so an offer that has been taken drops out of the count, and
// the order lets a test pick the first offer with front().
template <typename Cell>
std::vector<Cell*> CellsIn(Platform::RectTransform* content) {
  std::vector<Cell*> cells;
  // A null section gives an empty list, so the size checks fail with a number instead of crashing
  // the test.
  if (content == nullptr) return cells;
  for (Platform::Transform* child : content->children())
    if (auto* cell = child->gameObject().GetComponent<Cell>(); cell && child->gameObject().activeSelf()) cells.push_back(cell);
  return cells;
}

// A null widget counts as not shown, so callers can pass an accessor's result straight in. Only
// the widget's own object is asked, not its parents.
bool Shown(const Platform::Component* widget) { return widget != nullptr && widget->gameObject().activeSelf(); }
bool Shown(const Platform::GameObject* object) { return object != nullptr && object->activeSelf(); }

// The start time goes into the rig when the fixture is built, so a derived fixture can boot the
// game on another date. A failed boot is a fatal failure in SetUp, and gtest then skips the test
// body.
class ShopForm : public ::testing::Test {
 protected:
  explicit ShopForm(DateTime now = MetaScreensRig::DefaultNow()) : rig({}, now) {}
  void SetUp() override { ASSERT_TRUE(rig.Booted()); }

  UIShopForm* OpenShop() { return rig.Open<UIShopForm>(EnumUIForm::UIShopForm); }
  // Looks through the ticket, gem and ad-ticket sections and returns the first active cell of that
  // row, or null. Offers are not searched. Reopening the shop builds new cells, so a test must
  // look its row up again after each opening instead of keeping the old pointer.
  UIShopItemCell* Row(UIShopForm* form, EnumShop row) {
    for (auto* content : {form->ticketContentRect(), form->gemContentRect(), form->adTicketContentRect()})
      for (UIShopItemCell* cell : CellsIn<UIShopItemCell>(content))
        if (cell->enumShop() == row) return cell;
    return nullptr;
  }
  // Returns a reference into the live player record, so a test can read what a claim wrote or set
  // a claim's time before the shop opens.
  Data::ViewAdFree& Daily(EnumShop row) { return rig.player().userData.shopCountAndTime[row]; }

  MetaScreensRig rig;
};

TEST_F(ShopForm, OpeningBuildsTheFourSectionsAndNamesThePage) {
  // Recording starts before the shop opens, because the title event belongs to the opening itself.
  rig.Record(MainFormTitleChangeEventArgs::EventId());
  UIShopForm* form = OpenShop();
  ASSERT_NE(form, nullptr);
  rig.RunFrames(1);
  EXPECT_EQ(rig.Count(MainFormTitleChangeEventArgs::EventId()), 1);
  // One speed gift and two packs make three offers. The starter pack test relies on this when it
  // takes one and then the remaining two.
  EXPECT_EQ(CellsIn<UIShopGameSpeedGift>(form->offerContentRect()).size(), 1u);
  EXPECT_EQ(CellsIn<UIShopPacks>(form->offerContentRect()).size(), 2u);
  EXPECT_EQ(CellsIn<UIShopItemCell>(form->ticketContentRect()).size(), 4u);
  EXPECT_EQ(CellsIn<UIShopItemCell>(form->gemContentRect()).size(), 7u);
  EXPECT_EQ(CellsIn<UIShopItemCell>(form->adTicketContentRect()).size(), 4u);
  EXPECT_TRUE(rig.game().log().Contains(LogLevel::Info, "UIShop"));
  EXPECT_EQ(rig.Child(form->gameObject(), "adapt/scrollView/viewport/content/gemTitle/plate/gemTltleText")
                ->GetComponent<Platform::Text>()->text(), "Gems");

  // A paid row shows its price; a bonus row its badge; the ticket rows a small icon.
  UIShopItemCell* gems500 = Row(form, EnumShop::Gems500);
  // The paid row Gems500 has a price and a bonus badge, while Gems100 below has no badge, so both
  // states of the badge are covered.
  EXPECT_TRUE(Shown(gems500->buyButton()));
  EXPECT_EQ(gems500->priceLabel()->text(), "$3.99");
  EXPECT_TRUE(Shown(gems500->bonusBadge()));
  EXPECT_EQ(gems500->amountLabel()->text(), "500");
  EXPECT_FALSE(Shown(Row(form, EnumShop::Gems100)->bonusBadge()));
  EXPECT_EQ(Row(form, EnumShop::AdTicket10)->icon()->rectTransform()->sizeDelta(), (Platform::Vector2{60, 40}));

  // Reopening builds the list anew rather than adding to it.
  rig.Close(EnumUIForm::UIShopForm);
  // The frames let the closing run through before the same form is opened again.
  rig.RunFrames(2);
  form = OpenShop();
  // Seven once more: cells left over from the first opening would make it fourteen.
  EXPECT_EQ(CellsIn<UIShopItemCell>(form->gemContentRect()).size(), 7u);
}

// Buys a key row and an ad-ticket row and checks the balance straight after each click, before any
// frame runs. The saved record must already hold the new key count at that point, so the grant
// does not depend on the icons landing.
TEST_F(ShopForm, ABuyRowGrantsItsGoodsAtOnceWithoutAChangeEventAndSaves) {
  UIShopForm* form = OpenShop();
  rig.Record(PlayerDungeonKeyChangeEventArgs::EventId());
  rig.Record(ItemUIChangeEventArgs::EventId());
  const int keys = rig.player().userData.dungeonKey;
  ASSERT_TRUE(rig.Click(Row(form, EnumShop::Ticket30)->gameObject(), "buyBtn"));
  EXPECT_EQ(rig.player().userData.dungeonKey, keys + 30);
  EXPECT_EQ(rig.SavedRecord().dungeonKey, keys + 30);
  const int tickets = rig.player().userData.ticketSkipAd;
  ASSERT_TRUE(rig.Click(Row(form, EnumShop::AdTicket100)->gameObject(), "buyBtn"));
  EXPECT_EQ(rig.player().userData.ticketSkipAd, tickets + 100);
  // The counter events come with the flying icons, so all flights have to land before the events
  // are counted.
  ASSERT_TRUE(rig.LandFlies());
  EXPECT_EQ(rig.Count(PlayerDungeonKeyChangeEventArgs::EventId()), 0);
  // Each of the two purchases sends six counter events, twelve together. The dungeon key event
  // stays at zero, so a listener that waits for it hears nothing of a bought row.
  EXPECT_EQ(rig.Count(ItemUIChangeEventArgs::EventId()), 2 * 6);
}

// Follows one row through its whole day: free claim, video with 2 left, video with 1 left, then a
// countdown. The row is then reopened on the same day, where nothing returns, and on the next,
// where everything does.
TEST_F(ShopForm, RowFourteenIsFreeOnceThenTwoVideosThenComesBackTomorrow) {
  UIShopForm* form = OpenShop();
  UIShopItemCell* cell = Row(form, EnumShop::Gems20);
  ASSERT_TRUE(Shown(cell->freeButton()));
  EXPECT_FALSE(Shown(cell->adButton()));
  const int gems = rig.player().userData.gem;
  ASSERT_TRUE(rig.Click(cell->gameObject(), "freeBtn"));
  EXPECT_EQ(rig.player().userData.gem, gems + 20);
  // FreeCount drops to 0 and FreeTime takes the current day, the 15th. The later openings compare
  // that day with the clock to decide whether the claim is back.
  EXPECT_EQ(Daily(EnumShop::Gems20).FreeCount, 0);
  EXPECT_EQ(Daily(EnumShop::Gems20).FreeTime.Day(), 15);
  EXPECT_FALSE(Shown(cell->freeButton()));
  ASSERT_TRUE(Shown(cell->adButton()));
  EXPECT_EQ(cell->adLabel()->text(), "2/2");
  EXPECT_TRUE(Shown(cell->adIconObject()));
  EXPECT_EQ(rig.SavedRecord().shopCountAndTime.at(EnumShop::Gems20).FreeCount, 0);

  // Recording starts after the free claim, so the two events counted below can only come from the
  // videos.
  rig.Record(WatchAdSucceedEventArgs::EventId());
  for (int video = 1; video <= 2; ++video) {
    ASSERT_TRUE(rig.Click(cell->gameObject(), "adBtn")) << video;
    // ViewAdCount counts the videos left, so it must reach 1 after the first and 0 after the
    // second. The reward arrives some frames after the click, which is why the test waits for the
    // count instead of reading it at once.
    ASSERT_TRUE(rig.game().RunUntil([&] { return Daily(EnumShop::Gems20).ViewAdCount == 2 - video; }, 60)) << video;
    // The video's closing message comes after its reward; the next video waits for it.
    ASSERT_TRUE(rig.game().RunUntil([] { return Platform::PublisherLibraryStandIn::Instance().pendingCount() == 0; }, 60));
    rig.RunFrames(2);
  }
  // One free claim and two videos at 20 gems each give 60 in all.
  EXPECT_EQ(rig.player().userData.gem, gems + 3 * 20);
  rig.RunFrames(1);
  EXPECT_EQ(rig.Count(WatchAdSucceedEventArgs::EventId()), 2);
  EXPECT_FALSE(Shown(cell->adButton()));
  // With nothing left to claim, the row falls back to its buy button, which is shown but cannot be
  // pressed, together with the countdown.
  EXPECT_TRUE(Shown(cell->buyButton()));
  EXPECT_FALSE(cell->buyButton()->interactable());
  EXPECT_TRUE(Shown(cell->countDown()));

  // The same day of the month: still nothing; the next day: the free claim and the videos again.
  rig.Close(EnumUIForm::UIShopForm);
  rig.RunFrames(2);
  cell = Row(OpenShop(), EnumShop::Gems20);
  EXPECT_TRUE(Shown(cell->countDown()));
  rig.Close(EnumUIForm::UIShopForm);
  rig.RunFrames(2);
  // 24 hours move the clock from the 15th to the 16th. The day of the month then differs from the
  // one in FreeTime, and the next opening offers the claim again.
  rig.clock().AdvanceSeconds(24 * 3600);
  cell = Row(OpenShop(), EnumShop::Gems20);
  EXPECT_TRUE(Shown(cell->freeButton()));
  // The new day also resets the videos from 0 to 2, not just the free claim.
  EXPECT_EQ(Daily(EnumShop::Gems20).ViewAdCount, 2);
}

TEST_F(ShopForm, WithTicketsRowFourteensVideoShowsTheTicketAndGrantsAtOnce) {
  // The claim time is set to the clock's own day, the 15th, so the free claim counts as used and
  // the row opens on its video button without a click on the free one. It must be set before the
  // shop opens, as the cell picks its button then.
  Daily(EnumShop::Gems20).FreeTime = DateTime(2024, 5, 15, 8, 0, 0, DateTimeKind::Local);
  rig.player().userData.ticketSkipAd = 1;
  UIShopItemCell* cell = Row(OpenShop(), EnumShop::Gems20);
  ASSERT_TRUE(Shown(cell->adButton()));
  EXPECT_TRUE(Shown(cell->adTicketIconObject()));
  EXPECT_FALSE(Shown(cell->adIconObject()));
  const int gems = rig.player().userData.gem;
  // A ticket stands in for the video: the gems are there right after the click, the ticket count
  // goes from 1 to 0, and one of the day's two videos is used up, hence 1/2.
  ASSERT_TRUE(rig.Click(cell->gameObject(), "adBtn"));
  EXPECT_EQ(rig.player().userData.gem, gems + 20);
  EXPECT_EQ(rig.player().userData.ticketSkipAd, 0);
  EXPECT_EQ(cell->adLabel()->text(), "1/2");
  // The fly's events keep the icon in step with the ticket count.
  ASSERT_TRUE(rig.LandFlies());
  // With no ticket left, the button returns to the video icon. This is checked only after the
  // flights, since their events trigger the redraw.
  EXPECT_TRUE(Shown(cell->adIconObject()));
  EXPECT_FALSE(Shown(cell->adTicketIconObject()));
}

// Unlike Gems20, this row goes straight from its free claim to the countdown, with no video step
// between.
TEST_F(ShopForm, RowFifteenIsFreeOnceADayAndNeverOffersAVideo) {
  UIShopItemCell* cell = Row(OpenShop(), EnumShop::AdTicket1);
  ASSERT_TRUE(Shown(cell->freeButton()));
  ASSERT_TRUE(rig.Click(cell->gameObject(), "freeBtn"));
  EXPECT_EQ(rig.player().userData.ticketSkipAd, 1);
  EXPECT_FALSE(Shown(cell->adButton()));
  EXPECT_TRUE(Shown(cell->countDown()));
}

// Two rows have a free claim, AdTicket1 and Gems20. Taking the first leaves the red point on
// because the other is still open; only the second claim clears it.
TEST_F(ShopForm, TheShopRedPointLastsWhileAFreeClaimIsLeft) {
  UIShopForm* form = OpenShop();
  EXPECT_TRUE(rig.player().CheckRedPoint(RedPointTypeEnum::MainFormShop));
  ASSERT_TRUE(rig.Click(Row(form, EnumShop::AdTicket1)->gameObject(), "freeBtn"));
  EXPECT_TRUE(rig.player().CheckRedPoint(RedPointTypeEnum::MainFormShop));
  ASSERT_TRUE(rig.Click(Row(form, EnumShop::Gems20)->gameObject(), "freeBtn"));
  EXPECT_FALSE(rig.player().CheckRedPoint(RedPointTypeEnum::MainFormShop));
}

class ShopOnTheFirst : public ShopForm {
 protected:
  // The date goes in through the base constructor, so the game boots on 1 June instead of having
  // its clock moved afterwards.
  ShopOnTheFirst() : ShopForm(DateTime(2024, 6, 1, 10, 0, 0, DateTimeKind::Local)) {}
};

// A new record's claim times fall on day 1 of a month. On 1 June the day comparison finds them
// equal, so the free claim counts as used: Gems20 goes on to its two videos, and AdTicket1, which
// has none, shows the countdown.
TEST_F(ShopOnTheFirst, ANewRecordsTimesFallOnTheSameDayOfTheMonthSoNoFreeButtonShows) {
  UIShopForm* form = OpenShop();
  UIShopItemCell* gems = Row(form, EnumShop::Gems20);
  EXPECT_FALSE(Shown(gems->freeButton()));
  EXPECT_TRUE(Shown(gems->adButton()));
  EXPECT_EQ(gems->adLabel()->text(), "2/2");
  UIShopItemCell* ticket = Row(form, EnumShop::AdTicket1);
  EXPECT_FALSE(Shown(ticket->freeButton()));
  EXPECT_TRUE(Shown(ticket->countDown()));
}

TEST_F(ShopForm, TakingTheStarterPackGrantsItsGemsOpensThePopupAndRemovesTheOffer) {
  UIShopForm* form = OpenShop();
  rig.Record(PlayerDiamondChangeEventArgs::EventId());
  const int gems = rig.player().userData.gem;
  // The starter pack is expected to be the first pack in the section; the assert on the next line
  // stops the test if the order of the offers changes.
  UIShopPacks* starter = CellsIn<UIShopPacks>(form->offerContentRect()).front();
  ASSERT_EQ(starter->enumShop, EnumShop::StarterPack);
  ASSERT_TRUE(rig.Click(starter->gameObject(), "buyBtn"));
  EXPECT_EQ(rig.player().userData.gem, gems + 300);
  EXPECT_TRUE(rig.player().userData.hasBuyedStarterPacks);
  EXPECT_TRUE(rig.SavedRecord().hasBuyedStarterPacks);
  // The offer is hidden within the click itself, before a frame runs, so it cannot be tapped
  // twice.
  EXPECT_FALSE(starter->gameObject().activeSelf());
  rig.RunFrames(2);
  // In contrast to the gem, key and ticket rows, a pack does send the balance's change event, and
  // exactly once.
  EXPECT_EQ(rig.Count(PlayerDiamondChangeEventArgs::EventId()), 1);
  ASSERT_TRUE(rig.IsOpen(EnumUIForm::UIShopSuccessfulPurchaseForm));
  auto* popup = UIExtension::GetUIForm(*GameEntry::UI, EnumUIForm::UIShopSuccessfulPurchaseForm);
  ASSERT_TRUE(rig.Click(popup->gameObject(), "popupBg/confirmBtn"));
  // The popup needs some frames to close after its button is pressed, so the test waits for it.
  ASSERT_TRUE(rig.game().RunUntil([&] { return !rig.IsOpen(EnumUIForm::UIShopSuccessfulPurchaseForm); }, 60));

  // The other two offers: then the offer section goes, and stays gone at the next opening.
  for (auto* offer : CellsIn<UIShopOfferCell>(form->offerContentRect())) ASSERT_TRUE(rig.Click(offer->gameObject(), "buyBtn"));
  rig.RunFrames(2);
  EXPECT_TRUE(rig.player().userData.hasBuyedSpeedUpForever);
  EXPECT_TRUE(rig.player().userData.hasBuyedEpicPacks);
  // The title of the section goes once all three offers are taken. The reopening below shows that
  // this follows from the saved purchases and not just from the cells hidden in this visit.
  EXPECT_FALSE(Shown(form->offerTitleObject()));
  rig.Close(EnumUIForm::UIShopForm);
  rig.Close(EnumUIForm::UIShopSuccessfulPurchaseForm);
  rig.RunFrames(2);
  form = OpenShop();
  EXPECT_FALSE(Shown(form->offerTitleObject()));
  EXPECT_TRUE(CellsIn<UIShopOfferCell>(form->offerContentRect()).empty());
}

TEST_F(ShopForm, AnotherPageOfTheMainFormClosesTheShop) {
  OpenShop();
  // The shop's own toggle is fired first: it shows that the form checks which page was chosen and
  // does not close on every toggle event.
  GameEntry::Event->Fire(nullptr, MainFormTogglesEventArgs::Create(MainFormToggleType::Shop));
  rig.RunFrames(2);
  EXPECT_TRUE(rig.IsOpen(EnumUIForm::UIShopForm));
  GameEntry::Event->Fire(nullptr, MainFormTogglesEventArgs::Create(MainFormToggleType::Battle));
  ASSERT_TRUE(rig.game().RunUntil([&] { return !rig.IsOpen(EnumUIForm::UIShopForm); }, 60));
}

TEST_F(ShopForm, AGemShortageOpensTheListWithTheGemSectionAtTheTop) {
  // The flag is the request to jump to the gems and must be set before opening. The form clears it
  // when it has dealt with the request, and the wait below uses that as its signal.
  rig.player().isGem = true;
  UIShopForm* form = OpenShop();
  ASSERT_TRUE(rig.game().RunUntil([&] { return !rig.player().isGem; }, 10));
  rig.RunFrames(2);
  Platform::ScrollRect* scroll = form->scrollView();
  const float position = scroll->verticalNormalizedPosition();
  EXPECT_NEAR(position, form->GemSectionPosition(), 1e-4);
  // A position strictly between 0 and 1 means the gem section lies at neither end of the list, so
  // the comparison of the edges below tests a real scroll.
  EXPECT_GT(position, 0.0f);
  EXPECT_LT(position, 1.0f);
  // The gem title now sits at the top of the view.
  Platform::GameObject* title = rig.Child(form->gameObject(), "adapt/scrollView/viewport/content/gemTitle");
  const Platform::Rect view = rig.Child(form->gameObject(), "adapt/scrollView/viewport")->rectTransform()->WorldRect();
  const Platform::Rect gemTitle = title->rectTransform()->WorldRect();
  // The two top edges may differ by up to 16 units, so the title need not touch the edge of the
  // view exactly.
  EXPECT_NEAR(gemTitle.yMax(), view.yMax(), 16.0f);
}

TEST_F(ShopForm, ACellWithoutItsRowStaysAsLaidOut) {
  UIShopForm* form = OpenShop();
  UIShopItemCell* cell = Row(form, EnumShop::Gems100);
  const std::string before = cell->amountLabel()->text();
  // The copy is placed in the gem section beside the real cells, so the last check can show that
  // its failure leaves a neighbour's text alone.
  Platform::GameObject* copy = form->itemCellTemplate->Instantiate(rig.game().engine().world(), form->gemContentRect());
  auto* orphan = copy->GetComponent<UIShopItemCell>();
  orphan->ConfigureCell(nullptr);
  EXPECT_TRUE(rig.game().log().Contains(LogLevel::Error, "no shop row"));
  EXPECT_FALSE(Shown(orphan->buyButton()) || Shown(orphan->freeButton()) || Shown(orphan->adButton()));
  // The handler is called directly because the free button is hidden. Without a row it must log
  // the error and return without touching any row data.
  orphan->OnFreeBtnClick();
  EXPECT_TRUE(rig.game().log().Contains(LogLevel::Error, "shopData空数据Error!!!"));
  EXPECT_EQ(cell->amountLabel()->text(), before);
}

struct AdaptCase {
  float width, height, scale;
};

// The factor is height * 750 / 1560 / width, held at 1 at most. For 1536x2048 the height allows a
// width of about 985, which gives 0.64; for 1000x2000 it is about 0.96. At 1080x2400 the height
// allows about 1154, more than the width, so the panel keeps its size. A width of 0 gives 1
// instead of a division by zero.
TEST(ShopAdapt, OnlyScreensShorterThanThePhoneLayoutScaleThePanel) {
  for (const AdaptCase& c : {AdaptCase{750, 1560, 1.0f}, AdaptCase{1080, 2400, 1.0f}, AdaptCase{1536, 2048, 2048 * 750.0f / 1560 / 1536},
                             AdaptCase{1000, 2000, 2000 * 750.0f / 1560 / 1000}, AdaptCase{0, 100, 1.0f}})
    EXPECT_FLOAT_EQ(UIShopForm::AdaptScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
}

}  // namespace
}  // namespace Corvel
