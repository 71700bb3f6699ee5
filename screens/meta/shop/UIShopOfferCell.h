// UIShopOfferCell: what the two offer cells of the shop share: taking the offer grants it at once
// (there is no billing), saves, tells the shop (ResetShopFormEventArgs), opens the success popup
// (form 119) and removes the cell from the list.
#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/ComponentRef.h"

namespace Corvel::Platform {
class Button;
class Text;
}  // namespace Corvel::Platform

namespace Corvel::Data {
class ShopData;
}

namespace Corvel {

class UIShopOfferCell : public Platform::Component {
 public:
  void ConfigureCell(const Data::ShopData* data);
  void OnBuyBtnClick();

  const Data::ShopData* shopData() const { return shopData_; }
  Platform::Button* buyButton() const { return buyBtn.Get(); }

 protected:
  // Finds the offer's own widgets (the behavior's lookup is built).
  virtual void BindOffer() = 0;
  // Writes the offer's texts for its row.
  virtual void ShowOffer(const Data::ShopData& data) = 0;
  // Sets the offer's flag and grants what it grants at once (no save).
  virtual void GrantOffer(const Data::ShopData& data) = 0;

  Platform::ComponentRef<Platform::Button> buyBtn;
  Platform::ComponentRef<Platform::Text> priceText;
  const Data::ShopData* shopData_ = nullptr;

 private:
  void Bind();
  bool bound_ = false;
  int buyListener_ = 0;
};

}  // namespace Corvel
