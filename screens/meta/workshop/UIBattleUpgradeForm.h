// UIBattleUpgradeForm: the workshop page (form 109), opened by the main form's upgrade toggle.
// Three category tabs; each shows the attribute rows of its unlocked groups, in chain order, and
// below them the panel that unlocks the next group for coins. The first visit offers a one-time
// coin gift (form 126). Closes itself when another main-form page is chosen.
#pragma once
#include <memory>

#include "data/modules/WorkshopGroupData.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Button;
class ObjectTemplate;
class Text;
class Toggle;
class Transform;
}  // namespace Corvel::Platform

namespace Corvel {

class UIBehavior;

class UIBattleUpgradeForm : public UGuiFormEx {
 public:
  void Deserialize(const nlohmann::ordered_json& fields) override;
  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  // Rebuilds the rows of the current category and the unlock panel.
  void RefreshUI();
  void OnUnlockBtnClick();
  void OnCategoryToggle(int category, bool isOn);
  // Developer grant a layout may bind to a button: 100,000 coins.
  void OnAddCrownBtnClick();

  int CurrentCategory() const { return currentCategory; }
  const Data::WorkshopGroupData* NextUnlockGroup() const { return nextUnlockGroup; }
  Platform::Transform* Attributes() const { return attributes; }

 private:
  void RefreshUnlockButton();
  void RefreshLocalization();
  void OnMainFormToggles(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnPlayerCoinChange(const void* sender, Platform::Framework::GameEventArgs& e);
  void AttachHandlers();
  void DetachHandlers();

  int currentCategory = 1;
  const Data::WorkshopGroupData* nextUnlockGroup = nullptr;
  std::shared_ptr<Platform::ObjectTemplate> cellTemplate;

  UIBehavior* behavior = nullptr;
  Platform::Transform* content = nullptr;
  Platform::Transform* attributes = nullptr;
  Platform::Transform* adapt = nullptr;
  Platform::Transform* unlockNewType = nullptr;
  Platform::Text* unlockGroupText = nullptr;
  Platform::Button* unlockBtn = nullptr;
  Platform::Text* unlockPrice = nullptr;
  Platform::Toggle* categoryToggles[3] = {nullptr, nullptr, nullptr};
  int toggleListeners[3] = {0, 0, 0};
  int unlockListener = 0;
};

}  // namespace Corvel
