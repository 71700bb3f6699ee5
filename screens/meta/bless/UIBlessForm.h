// UIBlessForm: the bless popup (form 137), opened from the prepare page's bless button. It holds
// one UIBlessCell per bless kind, in the order attack, health, income (set in its layout), and
// configures them each time it opens.
#pragma once
#include <vector>

#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Button;
class Text;
}  // namespace Corvel::Platform

namespace Corvel {

class UIBlessCell;

class UIBlessForm : public UGuiFormEx {
 public:
  static constexpr int TitleTextWord = 425;

  void OnTemplateLinked(const nlohmann::ordered_json& fields) override;
  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  std::vector<UIBlessCell*> _blessCells;
  Platform::Text* titleText = nullptr;
  Platform::Button* closeButton = nullptr;

 private:
  int closeListener = -1;
};

}  // namespace Corvel
