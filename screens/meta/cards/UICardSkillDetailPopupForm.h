// UICardSkillDetailPopupForm: a card's detail popup (form 112), opened with a
// CardSkillDetailParam. It shows the card, its title and its description with the effect value
// of its level, and offers equip or remove and the upgrade with copies. With every usable slot
// taken, the equip button of an unequipped card slides the slots-full tip instead. Equip,
// remove, upgrade and the "looked at" mark change the record in memory only; the next save
// writes them.
#pragma once
#include "platform/ui/GameObjectRef.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Button;
class RectTransform;
class Text;
}  // namespace Corvel::Platform

namespace Corvel::Data {
class CardData;
}

namespace Corvel {

class UIInventoryCardSkillCell;

class UICardSkillDetailPopupForm : public UGuiFormEx {
 public:
  static constexpr float TipSeconds = 1.5f;
  // Where the inner card sits under the popup's top, locked and owned.
  static constexpr Platform::Vector2 LockedCellPosition{0, -345};
  static constexpr Platform::Vector2 OwnedCellPosition{0, -291};
  static constexpr int UpgradeWord = 68;
  static constexpr int EquipWord = 69;
  static constexpr int RemoveWord = 70;
  static constexpr int FullTipsWord = 71;

  void Deserialize(const nlohmann::ordered_json& fields) override;
  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  void RefreshUI();
  void OnEquipOrRemoveBtnClick();
  void OnUpgradeBtnClick();
  void OnCardSlotIsFull();

  // Template asset of the owned-card cell shown inside, set on the layout.
  std::string inventoryCardSkillCell;
  // The card picture is the list's cell drawn larger.
  float innerCellScale = 1;
  int cardSkillId = 0;
  bool islock = false;
  const Data::CardData* cardSkill = nullptr;

  UIInventoryCardSkillCell* innerCell() const { return innerCell_; }
  bool tipShowing() const { return tipShowing_; }

 private:
  void SetCaptions();
  void RemoveHandlers();

  UIInventoryCardSkillCell* innerCell_ = nullptr;
  Platform::RectTransform* popupBg_ = nullptr;
  Platform::Text* titleText_ = nullptr;
  Platform::Text* skillDesc_ = nullptr;
  Platform::Button* upgradeBtn_ = nullptr;
  Platform::Button* equipBtn_ = nullptr;
  Platform::Button* removeBtn_ = nullptr;
  Platform::Button* closeBtn_ = nullptr;
  Platform::GameObject* fullTipsBg_ = nullptr;
  Platform::GameObject* startPoint_ = nullptr;
  Platform::GameObject* endPoint_ = nullptr;
  Platform::Text* upgradeBtnText_ = nullptr;
  Platform::Text* equipBtnText_ = nullptr;
  Platform::Text* removeBtnText_ = nullptr;
  Platform::Text* fullTipsText_ = nullptr;
  bool tipShowing_ = false;
};

}  // namespace Corvel
