// UICardSkillForm: the card-skill page of the main form (form 111). Gems buy one draw or ten,
// a rewarded video buys one draw twice a day; the strip on top shows the equip slots (one cell
// per slot) and the list below every card, owned or still locked (one cell per card). Every
// draw is granted at once, saved, and shown by the draw result popup (113). The first opening
// also offers the card feature's gem reward (127). The page closes itself when the main form
// switches to another page.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/GameObjectRef.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Button;
class RectTransform;
class ScrollRect;
class Text;
namespace Framework {
class GameEventArgs;
}
}  // namespace Corvel::Platform

namespace Corvel {

class UIBehavior;

class UICardSkillForm : public UGuiFormEx {
 public:
  // Ad draws a day.
  static constexpr int DailyAdDraws = 2;
  static constexpr const char* TitleKey = "UIMainForm_CardSkillTitle";
  // Word ids of the captions.
  static constexpr int ActiveTitleWord = 72;
  static constexpr int InventoryTitleWord = 73;
  static constexpr int BuyNewCardWord = 84;
  static constexpr int CountDownWord = 14;
  // Keys of the button labels.
  static constexpr const char* OneDrawKey = "UICardSkillForm_oneBtn_Text";
  static constexpr const char* TenDrawKey = "UICardSkillForm_tenBtn_Text";
  static constexpr const char* AdDrawKey = "UICardSkillForm_adBtn_Text";

  void Deserialize(const nlohmann::ordered_json& fields) override;
  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  // The three draws, as their buttons run them.
  void OnOneBtnClicked();
  void OnTenBtnClicked();
  void OnAdBtnClicked();
  // The rewarded video's answer for an ad draw.
  void VideoAdCallBack(bool earned);
  void OnLeftBtn();
  void OnRightBtn();

  void RefreshUI();
  void RefreshCardSkillSlotUI();
  void RefreshCardSkillUI();

  // Template assets of the two cells, set on the layout.
  std::string activeCardSkillCell;
  std::string inventoryCardSkillCell;
  float activeCardSkillCellWidth = 0;

  const std::vector<Platform::GameObjectRef>& slotCells() const { return slotCells_; }
  const std::vector<Platform::GameObjectRef>& ownedCells() const { return ownedCells_; }

 private:
  // Draws `count` cards, grants them, opens the result popup and saves; false (nothing drawn)
  // when the card table holds no drawable card. `noticePerCard`: one pass notice per card.
  bool DrawAndGrant(int count, bool guidedFirstDraw, bool noticePerCard);
  void RefreshAdAndOneBtn();
  void InitDailyShopViewAdBtn();
  void LoadCardSkillSlotUI();
  void LoadCardSkillUI();
  void DestroyCells(std::vector<Platform::GameObjectRef>& cells);
  void Adapt();
  void SetPriceTexts();
  void AttachButtons(bool attach);
  void SubscribeEvents();
  void OnShowGuideUI();

  void OnUIFormOpened(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnDiamondChange(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnMainFormToggles(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnRefreshActiveCardSkill(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnUnlockRewardFormClose(const void* sender, Platform::Framework::GameEventArgs& e);

  UIBehavior* uiBehavior_ = nullptr;
  Platform::RectTransform* adapt_ = nullptr;
  Platform::Button* oneBtn_ = nullptr;
  Platform::Button* tenBtn_ = nullptr;
  Platform::Button* adBtn_ = nullptr;
  Platform::Text* onePrice_ = nullptr;
  Platform::Text* tenPrice_ = nullptr;
  Platform::GameObject* adContent_ = nullptr;
  Platform::Text* adText_ = nullptr;
  Platform::GameObject* adIcon_ = nullptr;
  Platform::GameObject* adTicketIcon_ = nullptr;
  Platform::Text* countDownText_ = nullptr;
  Platform::ScrollRect* activeCards_ = nullptr;
  Platform::ScrollRect* ownedCards_ = nullptr;
  Platform::Text* activeNumText_ = nullptr;
  Platform::Button* leftBtn_ = nullptr;
  Platform::Button* rightBtn_ = nullptr;
  Platform::Text* buyNewCardText_ = nullptr;
  Platform::Text* activeTitle_ = nullptr;
  Platform::Text* inventoryTitle_ = nullptr;
  Platform::Text* oneLabel_ = nullptr;
  Platform::Text* tenLabel_ = nullptr;
  Platform::Text* adLabel_ = nullptr;
  Platform::Vector3 adaptRestScale_{1, 1, 1};

  std::vector<Platform::GameObjectRef> slotCells_;
  std::vector<Platform::GameObjectRef> ownedCells_;
};

}  // namespace Corvel
