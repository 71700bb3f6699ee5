// UIShopGameSpeedGift: the shop's permanent speed-up offer (row 1): taking it keeps every
// battle sped up from then on.
#pragma once
#include "screens/meta/shop/UIShopOfferCell.h"

namespace Corvel {

class UIShopGameSpeedGift : public UIShopOfferCell {
 public:
  static constexpr int TitleWord = 10;    // UIShopGameSpeed_Content_titleText
  static constexpr int ForeverWord = 11;  // UIShopGameSpeed_Content_foreverText

 protected:
  void BindOffer() override;
  void ShowOffer(const Data::ShopData& data) override;
  void GrantOffer(const Data::ShopData& data) override;

 private:
  Platform::ComponentRef<Platform::Text> titleText, foreverText;
};

}  // namespace Corvel
