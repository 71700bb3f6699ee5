// UIShopItemCell: one row of the shop's key, gem and ad-ticket sections. Most rows grant their
// goods when their buy button is pressed (there is no billing); row 14 (20 gems) is free once a
// day and then offers two daily videos, row 15 (one ad ticket) is free once a day. Only the day
// of the month is compared for the daily resets. A cell without a row stays as laid out.
#pragma once
#include "data/modules/EnumShop.h"
#include "platform/engine/Component.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/GameObjectRef.h"
#include "shell/forms/ItemType.h"

namespace Corvel::Platform {
class Button;
class Image;
class Text;
}  // namespace Corvel::Platform

namespace Corvel::Data {
class DataPlayer;
class ShopData;
}  // namespace Corvel::Data

namespace Corvel {

class EventSubscriber;

class UIShopItemCell : public Platform::Component {
 public:
  // Videos of row 14 per day.
  static constexpr int DailyVideoLimit = 2;
  // Every grant flies this many gems' worth of pieces over the gem counter, whatever it granted.
  static constexpr int FlyTotal = 20;

  void ConfigureCell(const Data::ShopData* data);

  // The grant of a row, by its Icon: dungeon keys, gems or ad tickets (no change event: the
  // counters follow the fly), then a save and the fly. An unknown Icon grants nothing (logged).
  static void AddPlayerResource(const Data::ShopData& data);
  // The fly item type of a row's Icon; COIN (0) for an unknown one.
  static ItemType FlyTypeOf(const Data::ShopData& data);

  void RefreshAdAndFreeBtn();
  void OnBuyBtnClick();
  void OnFreeBtnClick();
  void OnAdBtnClick();

  const Data::ShopData* shopData() const { return shopData_; }
  Data::EnumShop enumShop() const { return enumShop_; }
  Platform::Button* buyButton() const { return buyBtn.Get(); }
  Platform::Button* freeButton() const { return freeBtn.Get(); }
  Platform::Button* adButton() const { return adBtn.Get(); }
  Platform::Text* adLabel() const { return adText.Get(); }
  Platform::Text* priceLabel() const { return priceText.Get(); }
  Platform::Text* amountLabel() const { return ItemNumText.Get(); }
  Platform::GameObject* bonusBadge() const { return extraNumBg.Get(); }
  Platform::GameObject* countDown() const { return countDownText_.Get(); }
  Platform::GameObject* adIconObject() const { return adIcon.Get(); }
  Platform::GameObject* adTicketIconObject() const { return adTicketIcon.Get(); }
  Platform::Image* icon() const { return itemIcon.Get(); }

  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Bind();
  void SetUpDailyFreeBtn();
  void SetUpDailyVideoBtn();
  void OnPlayerAdTicketChange(const void* sender, Platform::Framework::GameEventArgs& e);
  // The video of row 14 earned: grants and counts it down whether or not the cell still exists.
  static void GrantVideo(Data::EnumShop row, Platform::ComponentRef<UIShopItemCell> cell);

  bool bound_ = false;
  Data::DataPlayer* dataPlayer = nullptr;
  const Data::ShopData* shopData_ = nullptr;
  Data::EnumShop enumShop_ = Data::EnumShop::None;
  EventSubscriber* eventSubscriber = nullptr;
  Platform::ComponentRef<Platform::Image> itemIcon, itemImage;
  Platform::ComponentRef<Platform::Text> ItemNumText, priceText, extraNum, adText, countDownText, freeText;
  Platform::ComponentRef<Platform::Button> buyBtn, freeBtn, adBtn;
  Platform::GameObjectRef extraNumBg, adContent, adIcon, adTicketIcon, countDownText_;
  int buyListener_ = 0, freeListener_ = 0, adListener_ = 0;
};

}  // namespace Corvel
