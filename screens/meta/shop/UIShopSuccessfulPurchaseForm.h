// UIShopSuccessfulPurchaseForm (form 119): the short popup after a shop offer was taken.
#pragma once
#include "platform/ui/ComponentRef.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Button;
class Text;
}  // namespace Corvel::Platform

namespace Corvel {

class UIShopSuccessfulPurchaseForm : public UGuiFormEx {
 public:
  static constexpr int TitleWord = 124;   // UIShopSuccessfulPurchaseForm_popupBg_title
  static constexpr int ConfirmWord = 125;  // UIShopSuccessfulPurchaseForm_confirmBtn_btnText

  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  Platform::Button* confirmButton() const { return confirmBtn.Get(); }

 private:
  Platform::ComponentRef<Platform::Button> confirmBtn;
  Platform::ComponentRef<Platform::Text> titleText, btnText;
};

}  // namespace Corvel
