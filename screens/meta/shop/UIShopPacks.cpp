/*
 * Fills in the pack-specific hooks of the offer cell: finding the widgets, showing the row and
 * granting it. The row's item ids and amounts are parallel lists, and both the texts and the grant
 * depend on their order. The base class calls the hooks and does the saving, so nothing is saved
 * here.
 */
#include "screens/meta/shop/UIShopPacks.h"

#include <fmt/format.h>

#include "data/modules/ShopData.h"
#include "data/player/DataPlayer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/services/LocalizationPackage.h"
#include "platform/ui/Text.h"
#include "screens/meta/rewards/MetaData.h"
#include "shell/assets/LocalizationText.h"
#include "shell/forms/UIBehavior.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIShopPacks)

void UIShopPacks::BindOffer() {
  // Used without a null check because the base Bind has added and built the behavior before
  // calling this.
  auto* behavior = gameObject().GetComponent<UIBehavior>();
  titleText = behavior->FindTextMeshProUGUI("titleText");
  goldRateText = behavior->FindTextMeshProUGUI("goldRateText");
  gemNumText = behavior->FindTextMeshProUGUI("gemNumText");
  starterSpine = behavior->FindGameObject("starterSpine");
  epicSpine = behavior->FindGameObject("epicSpine");
}

void UIShopPacks::ShowOffer(const Data::ShopData& data) {
  enumShop = static_cast<Data::EnumShop>(data.Id());
  const auto& amounts = data.ItemsNum();
  // Amounts are shown by position: 2 and 300 give "X2" and "+300". A missing amount leaves its
  // text as laid out.
  if (Platform::Text* rate = goldRateText.Get(); rate != nullptr && !amounts.empty())
    rate->SetText(fmt::format("X{0}", amounts[0]));
  if (Platform::Text* gems = gemNumText.Get(); gems != nullptr && amounts.size() > 1)
    gems->SetText(fmt::format("+{0}", amounts[1]));
  // Exact match on the row's title; any other title shows as the starter pack.
  const bool epic = data.UITitle() == "Epic Pack";
  if (Platform::GameObject* spine = starterSpine.Get()) spine->SetActive(!epic);
  if (Platform::GameObject* spine = epicSpine.Get()) spine->SetActive(epic);
  if (Platform::Text* title = titleText.Get()) {
    title->SetText(Platform::LocalizationPackage::Instance().GetText(epic ? EpicTitleWord : StarterTitleWord));
    LocalizationText::UpdateLocalTextUI(title);
  }
}

void UIShopPacks::GrantOffer(const Data::ShopData& data) {
  auto* player = MetaData<Data::DataPlayer>();
  if (player == nullptr) return;
  const auto& ids = data.ItemsId();
  const auto& amounts = data.ItemsNum();
  // Stops at the shorter list, and only gem entries are paid out here.
  for (size_t i = 0; i < ids.size() && i < amounts.size(); ++i)
    if (ids[i] == GemItemId) player->AddGem(amounts[i], "ShopPacks", std::to_string(data.Id()), true);
  // Runs even when the row holds no gem entry.
  player->BuyPacks(static_cast<Data::EnumShop>(data.Id()));
}

}  // namespace Corvel
