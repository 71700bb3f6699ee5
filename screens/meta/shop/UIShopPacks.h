// UIShopPacks: the shop's starter and epic packs (rows 2 and 3): each grants its gems at once and
// sets its flag, which multiplies the battle's coin rewards from then on (x2 starter, x3 epic).
#pragma once
#include "data/modules/EnumShop.h"
#include "platform/ui/GameObjectRef.h"
#include "screens/meta/shop/UIShopOfferCell.h"

namespace Corvel {

class UIShopPacks : public UIShopOfferCell {
 public:
  static constexpr int StarterTitleWord = 15;  // UIShopPacks_starter_titleText
  static constexpr int EpicTitleWord = 353;    // UIShopPacks_epic_titleText
  static constexpr int GemItemId = 1001;

  Data::EnumShop enumShop = Data::EnumShop::None;
  Platform::GameObject* starterAnimation() const { return starterSpine.Get(); }
  Platform::GameObject* epicAnimation() const { return epicSpine.Get(); }

 protected:
  void BindOffer() override;
  void ShowOffer(const Data::ShopData& data) override;
  void GrantOffer(const Data::ShopData& data) override;

 private:
  Platform::ComponentRef<Platform::Text> titleText, goldRateText, gemNumText;
  Platform::GameObjectRef starterSpine, epicSpine;
};

}  // namespace Corvel
