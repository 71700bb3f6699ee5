/*
 * Drives the buy flow shared by the shop's offer cells and leaves the offer-specific parts to the
 * subclass hooks. ConfigureCell binds the widgets, stores the row and shows its texts and price. A
 * press on the buy button then grants that stored row, saves, notifies the shop and hides the
 * cell. The row pointer is kept, not copied, so the row has to outlive the cell's use of it.
 */
#include "screens/meta/shop/UIShopOfferCell.h"

#include "data/modules/ShopData.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"
#include "screens/meta/rewards/MetaData.h"
#include "shell/assets/EnumSound.h"
#include "shell/assets/SoundExtension.h"
#include "shell/events/ResetShopFormEventArgs.h"
#include "shell/forms/UIBehavior.h"
#include "shell/forms/UIExtension.h"

namespace Corvel {

using Platform::Log;

void UIShopOfferCell::Bind() {
  // A cell can be configured repeatedly; the guard keeps the buy button at one listener, so one
  // press grants once.
  if (bound_) return;
  bound_ = true;
  auto* behavior = gameObject().GetOrAddComponent<UIBehavior>();
  behavior->Build();
  buyBtn = behavior->FindButton("buyBtn");
  priceText = behavior->FindTextMeshProUGUI("priceText");
  if (!buyBtn || !priceText) Log::Error("Shop offer cell '{0}' lacks buyBtn or priceText.", gameObject().name());
  if (Platform::Button* buy = buyBtn.Get()) buyListener_ = buy->onClick().AddListener([this] { OnBuyBtnClick(); });
  // Runs last because BindOffer relies on the UIBehavior added and built above.
  BindOffer();
}

void UIShopOfferCell::ConfigureCell(const Data::ShopData* data) {
  Bind();
  // Binding has already happened here, so with no earlier row a press still clicks but grants
  // nothing.
  if (data == nullptr) {
    Log::Error("Shop offer cell '{0}': no shop row; the cell stays as laid out.", gameObject().name());
    return;
  }
  shopData_ = data;
  ShowOffer(*data);
  if (Platform::Text* price = priceText.Get()) price->SetText(std::string(data->PriceShow()));
}

void UIShopOfferCell::OnBuyBtnClick() {
  if (GameEntry::Sound != nullptr) SoundExtension::PlaySound(*GameEntry::Sound, EnumSound::button);
  if (shopData_ == nullptr) return;
  auto* player = MetaData<Data::DataPlayer>();
  if (player == nullptr) return;
  // The grant changes the player record, so it has to precede the save.
  GrantOffer(*shopData_);
  player->SaveData();
  if (GameEntry::Event != nullptr) GameEntry::Event->Fire(this, ResetShopFormEventArgs::Create());
  if (GameEntry::UI != nullptr) UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UIShopSuccessfulPurchaseForm);
  // Deactivated before the rebuild, so the parent list is laid out with this cell already
  // inactive.
  gameObject().SetActive(false);
  if (Platform::Transform* parent = gameObject().transform().parent())
    if (Platform::RectTransform* rect = parent->gameObject().rectTransform())
      Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace Corvel
