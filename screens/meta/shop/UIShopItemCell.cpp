/*
 * Shows one shop row and hands out what it holds, by purchase, free daily claim or rewarded video.
 * ConfigureCell binds the widgets once, fills them from the row and picks the buttons: the two
 * daily rows use the free and video counters in the player record, the others a priced buy button.
 * Clicks end in AddPlayerResource, which adds the goods, saves and plays the fly. Which button is
 * offered is not stored apart: the active flags of the buttons are that state, and
 * RefreshAdAndFreeBtn reads them back to decide what comes next.
 */
#include "screens/meta/shop/UIShopItemCell.h"

#include <fmt/format.h>

#include "data/modules/DataShop.h"
#include "data/player/DataPlayer.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ReferencePool.h"
#include "platform/services/LocalizationPackage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/battle/CounterFly.h"
#include "screens/battle/RewardedVideoOffer.h"
#include "screens/meta/rewards/MetaData.h"
#include "shell/assets/EnumSound.h"
#include "shell/assets/LocalizationText.h"
#include "shell/assets/SoundExtension.h"
#include "shell/assets/SpriteLoadManage.h"
#include "shell/entities/EventSubscriber.h"
#include "shell/events/ItemUIChangeEventArgs.h"
#include "shell/events/WatchAdSucceedEventArgs.h"
#include "shell/forms/UIBehavior.h"
#include "shell/util/TimeUtility.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIShopItemCell)

using Data::DataPlayer;
using Data::EnumShop;
using Platform::Log;

namespace {

constexpr int kFreeTextWord = 13;       // UIShopItemCell_freeBtn_freeText
constexpr int kCountDownTextWord = 14;  // UIShopItemCell_bg_countDownText

void PlayButtonSound() {
  if (GameEntry::Sound != nullptr) SoundExtension::PlaySound(*GameEntry::Sound, EnumSound::button);
}

// Reads the object's own flag, not whether its parents are visible, so the answer holds while the
// whole page is hidden. A missing widget counts as hidden.
bool Shown(const Platform::Component* widget) { return widget != nullptr && widget->gameObject().activeSelf(); }

template <typename T>
void Show(T* widget, bool shown) {
  if (widget != nullptr) widget->gameObject().SetActive(shown);
}

void Show(Platform::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

void SetWord(Platform::Text* text, int wordId) {
  if (text == nullptr) return;
  text->SetText(Platform::LocalizationPackage::Instance().GetText(wordId));
  LocalizationText::UpdateLocalTextUI(text);
}

// The pointer leads into the player record itself, so changes made through it are what the next
// save writes. Callers must accept null, for a missing player as well as for a row without
// counters.
Data::ViewAdFree* DailyState(DataPlayer* player, EnumShop row) {
  if (player == nullptr) return nullptr;
  Data::ViewAdFree* state = Platform::FindOrNull(player->userData.shopCountAndTime, row);
  if (state == nullptr) Log::Error("UIShopItemCell: shop row {0} has no daily counters in the record.", static_cast<int>(row));
  return state;
}

bool IsDailyRow(EnumShop row) { return row == EnumShop::Gems20 || row == EnumShop::AdTicket1; }

}  // namespace

// Runs its body once per cell, however often ConfigureCell is called; a second pass would add the
// click handlers again and make one click act twice.
void UIShopItemCell::Bind() {
  if (bound_) return;
  bound_ = true;
  dataPlayer = MetaData<DataPlayer>();
  auto* behavior = gameObject().GetOrAddComponent<UIBehavior>();
  behavior->Build();
  itemIcon = behavior->FindImage("itemIcon");
  itemImage = behavior->FindImage("itemImage");
  ItemNumText = behavior->FindTextMeshProUGUI("ItemNumText");
  buyBtn = behavior->FindButton("buyBtn");
  priceText = behavior->FindTextMeshProUGUI("priceText");
  extraNumBg = behavior->FindGameObject("extraNumBg");
  extraNum = behavior->FindTextMeshProUGUI("extraNum");
  freeBtn = behavior->FindButton("freeBtn");
  freeText = behavior->FindTextMeshProUGUI("freeText");
  adBtn = behavior->FindButton("adBtn");
  adContent = behavior->FindGameObject("adContent");
  adText = behavior->FindTextMeshProUGUI("adText");
  countDownText = behavior->FindTextMeshProUGUI("countDownText");
  countDownText_ = behavior->FindGameObject("countDownText");
  adIcon = behavior->FindGameObject("adIcon");
  adTicketIcon = behavior->FindGameObject("adTicketIcon");
  if (!buyBtn || !freeBtn || !adBtn || !priceText || !countDownText)
    Log::Error("UIShopItemCell '{0}' lacks a button or a text of its layout.", gameObject().name());
  // A new cell shows no button until its row says which.
  Show(buyBtn.Get(), false);
  Show(freeBtn.Get(), false);
  Show(adBtn.Get(), false);
  Show(countDownText_.Get(), false);
  if (Platform::Text* price = priceText.Get()) price->SetText("");
  if (Platform::Button* buy = buyBtn.Get()) buyListener_ = buy->onClick().AddListener([this] { OnBuyBtnClick(); });
  if (Platform::Button* free = freeBtn.Get()) freeListener_ = free->onClick().AddListener([this] { OnFreeBtnClick(); });
  if (Platform::Button* ad = adBtn.Get()) adListener_ = ad->onClick().AddListener([this] { OnAdBtnClick(); });
}

// A null row leaves the cell bound but without buttons, since Bind has hidden them all.
void UIShopItemCell::ConfigureCell(const Data::ShopData* data) {
  Bind();
  if (data == nullptr) {
    Log::Error("UIShopItemCell '{0}': no shop row; the cell stays as laid out.", gameObject().name());
    return;
  }
  shopData_ = data;
  // The row id is used directly as the enum value, so the table ids and EnumShop must agree.
  enumShop_ = static_cast<EnumShop>(data->Id());
  const int row = data->Id();
  if (Platform::Image* image = itemIcon.Get()) {
    image->SetSprite(SpriteLoadManage::Sprite("Icons", std::string(data->Icon())));
    image->SetNativeSize();
    // The fixed 60 x 40 has to come after SetNativeSize, which would otherwise replace it with the
    // size of the sprite.
    if (row >= static_cast<int>(EnumShop::AdTicket1) && row <= static_cast<int>(EnumShop::AdTicket100))
      if (Platform::RectTransform* rect = image->rectTransform()) rect->SetSizeDelta({60, 40});
  }
  if (Platform::Image* image = itemImage.Get()) {
    image->SetSprite(SpriteLoadManage::Sprite("Shop", std::string(data->ShopIcon())));
    image->SetNativeSize();
  }
  if (Platform::Text* amount = ItemNumText.Get())
    amount->SetText(data->ItemsNum().empty() ? std::string() : std::to_string(data->ItemsNum().front()));
  if (row >= static_cast<int>(EnumShop::Gems225) && row <= static_cast<int>(EnumShop::Gems3000)) {
    Show(extraNumBg.Get(), true);
    if (Platform::Text* bonus = extraNum.Get()) bonus->SetText(std::string(data->BonusShow()));
  }

  // The order matters for the daily rows: the free button is decided first, the video button shows
  // only if the free one does not, and the refresh then reads both. The ad ticket row has no video
  // step here, so its video button stays hidden at this point.
  if (enumShop_ == EnumShop::AdTicket1) {
    SetUpDailyFreeBtn();
    RefreshAdAndFreeBtn();
  } else if (enumShop_ == EnumShop::Gems20) {
    SetUpDailyFreeBtn();
    SetUpDailyVideoBtn();
    RefreshAdAndFreeBtn();
  } else {
    Show(buyBtn.Get(), true);
    if (Platform::Text* price = priceText.Get()) price->SetText(std::string(data->PriceShow()));
  }
  SetWord(countDownText.Get(), kCountDownTextWord);

  // OnDisable drops the subscription but keeps the subscriber, so configuring the cell again
  // reuses the object. The count test prevents a second subscription to the same event.
  if (eventSubscriber == nullptr) eventSubscriber = EventSubscriber::Create(this);
  if (eventSubscriber->Count(ItemUIChangeEventArgs::EventId()) == 0)
    eventSubscriber->Subscribe(ItemUIChangeEventArgs::EventId(),
                               Platform::Framework::EventHandler(this, &UIShopItemCell::OnPlayerAdTicketChange));
}

// On a new day the free claim is refilled to 1, not added to, so unused claims do not pile up.
void UIShopItemCell::SetUpDailyFreeBtn() {
  Data::ViewAdFree* state = DailyState(dataPlayer, enumShop_);
  if (state == nullptr) return;
  // Only the day of the month counts: a claim on the 5th also hides the button on the next 5th.
  if (TimeUtility::GetNetNow().Day() == state->FreeTime.Day()) return;
  state->FreeCount = 1;
  Show(freeBtn.Get(), true);
}

// The count goes back to the full limit on a new day and otherwise keeps what is left. The button
// may be shown here with a count of 0; the refresh that follows hides it.
void UIShopItemCell::SetUpDailyVideoBtn() {
  Data::ViewAdFree* state = DailyState(dataPlayer, enumShop_);
  if (state == nullptr) return;
  if (TimeUtility::GetNetNow().Day() != state->ViewAdTime.Day()) state->ViewAdCount = DailyVideoLimit;
  Show(adBtn.Get(), !Shown(freeBtn.Get()));
}

// Brings the daily buttons in line with the counters; other rows are left alone. When the last
// video is used, the count drops from 1 to 0, the video button is hidden, no other button remains,
// and the cell falls through to its closed state below.
void UIShopItemCell::RefreshAdAndFreeBtn() {
  if (!IsDailyRow(enumShop_)) return;
  const Data::ViewAdFree* state = DailyState(dataPlayer, enumShop_);
  if (state == nullptr) return;
  if (state->ViewAdCount <= 0) {
    Show(adBtn.Get(), false);
  } else {
    if (Platform::Text* text = adText.Get()) text->SetText(fmt::format("{0}/{1}", state->ViewAdCount, DailyVideoLimit));
    // The icon tells how the video will be paid for: a skip-ad ticket if the player holds at least
    // one, otherwise watching the ad.
    const bool ticket = dataPlayer != nullptr && dataPlayer->GetSkipAdTicketCount() > 0;
    Show(adTicketIcon.Get(), ticket);
    Show(adIcon.Get(), !ticket);
  }
  // One visible button is enough to keep the cell open. This also covers a cell already closed:
  // its disabled buy button is visible, so a later call stops here.
  if (Shown(adBtn.Get()) || Shown(freeBtn.Get()) || Shown(buyBtn.Get())) {
    SetWord(freeText.Get(), kFreeTextWord);
    return;
  }
  // Nothing left today: the disabled buy button and the come-back-tomorrow line.
  Show(buyBtn.Get(), true);
  if (Platform::Button* buy = buyBtn.Get()) buy->SetInteractable(false);
  Show(countDownText_.Get(), true);
}

void UIShopItemCell::OnBuyBtnClick() {
  PlayButtonSound();
  if (shopData_ == nullptr) return;
  AddPlayerResource(*shopData_);
}

void UIShopItemCell::OnFreeBtnClick() {
  if (shopData_ == nullptr) {
    Log::Error("shopData空数据Error!!!");
    return;
  }
  PlayButtonSound();
  Data::ViewAdFree* state = DailyState(dataPlayer, enumShop_);
  if (state == nullptr) return;
  // The counters change before the goods are added, because AddPlayerResource saves: the claim and
  // its reward then reach the same save.
  state->FreeCount -= 1;
  state->FreeTime = Platform::DateTime::Now();
  AddPlayerResource(*shopData_);
  // The free button must be hidden before the refresh, which would otherwise still count it as an
  // offer. If videos are left, the video button takes its place.
  Show(freeBtn.Get(), false);
  if (state->ViewAdCount > 0) Show(adBtn.Get(), true);
  RefreshAdAndFreeBtn();
  if (dataPlayer != nullptr) dataPlayer->SaveData();
}

void UIShopItemCell::OnAdBtnClick() {
  PlayButtonSound();
  if (shopData_ == nullptr) return;
  const EnumShop row = enumShop_;
  // The video can outlast the cell, since closing the shop destroys its cells. The callback
  // therefore keeps the row id and a checked reference, not a plain pointer to this.
  Platform::ComponentRef<UIShopItemCell> self(this);
  RewardedVideoOffer::WatchPlacement(std::string(shopData_->AdId()), [row, self](bool earned) {
    if (earned) GrantVideo(row, self);
  });
}

// Static, and it fetches the shop row and the player record anew, so the reward does not depend on
// the cell still existing. Only the final refresh needs a live cell.
void UIShopItemCell::GrantVideo(EnumShop row, Platform::ComponentRef<UIShopItemCell> cell) {
  auto* shop = MetaData<Data::DataShop>();
  const Data::ShopData* data = shop ? shop->GetShopData(row) : nullptr;
  if (data == nullptr) {
    Log::Error("UIShopItemCell: shop row {0} is missing; its video grants nothing.", static_cast<int>(row));
    return;
  }
  AddPlayerResource(*data);
  if (Data::ViewAdFree* state = DailyState(MetaData<DataPlayer>(), row)) {
    state->ViewAdCount -= 1;
    state->ViewAdTime = Platform::DateTime::Now();
  }
  if (GameEntry::Event != nullptr) GameEntry::Event->Fire(nullptr, WatchAdSucceedEventArgs::Create());
  if (UIShopItemCell* live = cell.Get()) live->RefreshAdAndFreeBtn();
}

// The icon name of the row decides which resource is granted, not just which picture flies, so
// renaming an icon in the table changes the reward. COIN stands for a name not known here;
// AddPlayerResource logs it and adds nothing.
ItemType UIShopItemCell::FlyTypeOf(const Data::ShopData& data) {
  if (data.Icon() == "icon_yaoshi") return ItemType::DUNGEONKEY;
  if (data.Icon() == "icon_zuanshi") return ItemType::GEM;
  if (data.Icon() == "icon_quan") return ItemType::ADTICKET;
  return ItemType::COIN;
}

void UIShopItemCell::AddPlayerResource(const Data::ShopData& data) {
  DataPlayer* player = MetaData<DataPlayer>();
  if (player == nullptr) return;
  // Only the first number of the row is granted, the same one the cell shows; a row without
  // numbers gives 0.
  const int amount = data.ItemsNum().empty() ? 0 : data.ItemsNum().front();
  const std::string itemId = data.AdId().empty() ? std::string(" ") : std::string(data.AdId());
  const ItemType flyType = FlyTypeOf(data);
  switch (flyType) {
    case ItemType::DUNGEONKEY: player->AddDungeonKey(amount, "Shop", itemId, false); break;
    case ItemType::GEM: player->AddGem(amount, "Shop", itemId, false); break;
    case ItemType::ADTICKET: player->AddTicketSkipAd(amount, false); break;
    default: Log::Error("错误的Icon名字"); break;
  }
  player->SaveData();
  // The gem total is read after the grant, so it already includes gems just added.
  CounterFly::PlayGems(flyType, FlyTotal, player->userData.gem);
}

// A changed ticket count matters only for the icon on the video button, so a cell not showing that
// button ignores the event.
void UIShopItemCell::OnPlayerAdTicketChange(const void*, Platform::Framework::GameEventArgs&) {
  if (Shown(adBtn.Get())) RefreshAdAndFreeBtn();
}

// A disabled cell stops listening; the subscriber itself is kept until OnDestroy.
void UIShopItemCell::OnDisable() {
  if (eventSubscriber != nullptr) eventSubscriber->UnSubscribeAll();
}

// Unsubscribes before giving the subscriber back to the pool, so a pooled object holds no handler
// of this cell. Clearing the pointer prevents a second release.
void UIShopItemCell::OnDestroy() {
  if (eventSubscriber == nullptr) return;
  eventSubscriber->UnSubscribeAll();
  Platform::Framework::ReferencePool::Release(eventSubscriber);
  eventSubscriber = nullptr;
}

}  // namespace Corvel
