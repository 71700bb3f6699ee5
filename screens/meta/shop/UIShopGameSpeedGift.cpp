/*
 * Supplies the texts and the effect of the permanent speed-up to the offer cell it derives from:
 * two labels are found, filled with fixed words, and the grant goes to the player record.
 */
#include "screens/meta/shop/UIShopGameSpeedGift.h"

#include "data/player/DataPlayer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/services/LocalizationPackage.h"
#include "platform/ui/Text.h"
#include "screens/meta/rewards/MetaData.h"
#include "shell/assets/LocalizationText.h"
#include "shell/forms/UIBehavior.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIShopGameSpeedGift)

void UIShopGameSpeedGift::BindOffer() {
  // The UIBehavior must already be on the object: it is neither added nor built here.
  auto* behavior = gameObject().GetComponent<UIBehavior>();
  titleText = behavior->FindTextMeshProUGUI("titleText");
  foreverText = behavior->FindTextMeshProUGUI("foreverText");
}

void UIShopGameSpeedGift::ShowOffer(const Data::ShopData&) {
  const auto& package = Platform::LocalizationPackage::Instance();
  for (auto [text, word] : {std::pair{titleText.Get(), TitleWord}, std::pair{foreverText.Get(), ForeverWord}}) {
    if (text == nullptr) continue;
    text->SetText(package.GetText(word));
    LocalizationText::UpdateLocalTextUI(text);
  }
}

void UIShopGameSpeedGift::GrantOffer(const Data::ShopData&) {
  // The record is looked up at the moment of the grant; without one, nothing is granted.
  if (auto* player = MetaData<Data::DataPlayer>()) player->BuySpeedUpForever();
}

}  // namespace Corvel
