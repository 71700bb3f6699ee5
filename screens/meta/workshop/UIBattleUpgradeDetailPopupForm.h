// UIBattleUpgradeDetailPopupForm: the popup (form 124) with a workshop attribute's title,
// description, stored level and maximum level. Opened with the attribute id (an int).
#pragma once
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Button;
class Text;
}  // namespace Corvel::Platform

namespace Corvel {

class UIBattleUpgradeDetailPopupForm : public UGuiFormEx {
 public:
  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  void OnCloseBtnClick();

 private:
  Platform::Text* titleText = nullptr;
  Platform::Text* attributeDesc = nullptr;
  Platform::Text* currentLevelNum = nullptr;
  Platform::Text* maxLevelNum = nullptr;
  Platform::Text* currentLevelText = nullptr;
  Platform::Text* maxLevelText = nullptr;
  Platform::Button* closeBtn = nullptr;
};

}  // namespace Corvel
