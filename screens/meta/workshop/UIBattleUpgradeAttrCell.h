// UIBattleUpgradeAttrCell: one attribute row of the workshop page: its title, current value,
// next-level price and the button that buys the level with coins (repeating while held), or,
// while the coins do not reach, the button that takes the level for a rewarded video once
// between two settlements. It listens to the coin and ad-ticket balances while it is enabled.
#pragma once
#include "data/modules/WorkshopData.h"
#include "platform/engine/Component.h"
#include "platform/framework/GameEventArgs.h"
#include "shell/util/BIorF.h"

namespace Corvel::Platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Corvel::Platform

namespace Corvel {

class EventSubscriber;
class UIBehavior;

class UIBattleUpgradeAttrCell : public Platform::Component {
 public:
  // Binds the row to an attribute: handlers, hold repeat, the first refresh, subscriptions.
  void ConfigureCell(const Data::WorkshopData* workshopData);
  // Re-tests affordability with the stored price (balance or tickets changed).
  void OuterRefreshUI();

  // Handlers, public so tests can drive them as a tap would.
  void OnUpgradeBtnClick();
  void OnAdUpgradeBtnClick();
  void OnDetailBtnClick();

  const Data::WorkshopData* workshopData() const { return _workshopData; }
  const BIorF& PriceNum() const { return priceNum; }
  bool IsMaxLevel() const { return isMaxLevel; }

  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InnerRefreshUI();
  // Shows the coin or the video button.
  void ChooseButtons();
  void SetAffordable(bool affordable);
  bool Affordable() const;
  void OnBalanceChanged(const void* sender, Platform::Framework::GameEventArgs& e);
  void Bind();
  void ReleaseSubscriber();
  // Grants a video level to `workshopId` when its video level is still there (a stale button or
  // an answer after the page closed never grants twice or past the maximum).
  static bool GrantVideoLevel(int workshopId);

  const Data::WorkshopData* _workshopData = nullptr;
  BIorF priceNum;
  bool isMaxLevel = false;
  EventSubscriber* eventSubscriber = nullptr;

  UIBehavior* behavior = nullptr;
  Platform::Button* detailBtn = nullptr;
  Platform::Button* upgradeBtn = nullptr;
  Platform::Button* adUpgradeBtn = nullptr;
  Platform::Text* titleText = nullptr;
  Platform::Text* bonusText = nullptr;
  Platform::Text* adBonusText = nullptr;
  Platform::GameObject* priceInfo = nullptr;
  Platform::GameObject* adIcon = nullptr;
  Platform::GameObject* adTicketIcon = nullptr;
  Platform::Text* priceText = nullptr;
  Platform::Text* maxText = nullptr;
  Platform::Text* adFreeText = nullptr;
  Platform::Image* attributeIcon = nullptr;
};

}  // namespace Corvel
