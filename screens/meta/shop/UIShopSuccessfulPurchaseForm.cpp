/*
 * Shows a localized title and button text, and closes itself when the button is pressed. Widgets
 * are looked up in OnInit, while texts and the click listener are set in OnOpen and the listener
 * is dropped in OnClose, so reopening neither stacks listeners nor keeps an old language.
 */
#include "screens/meta/shop/UIShopSuccessfulPurchaseForm.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/services/LocalizationPackage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/assets/EnumSound.h"
#include "shell/assets/LocalizationText.h"
#include "shell/assets/SoundExtension.h"
#include "shell/entry/GameEntry.h"
#include "shell/forms/UIBehavior.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIShopSuccessfulPurchaseForm)

void UIShopSuccessfulPurchaseForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  auto* behavior = gameObject().GetOrAddComponent<UIBehavior>();
  behavior->Build();
  confirmBtn = behavior->FindButton("confirmBtn");
  titleText = behavior->FindTextMeshProUGUI("title");
  btnText = behavior->FindTextMeshProUGUI("btnText");
  // Only logged: the form still opens, but then has no button of its own to close it.
  if (!confirmBtn) Platform::Log::Error("UIShopSuccessfulPurchaseForm lacks confirmBtn.");
}

void UIShopSuccessfulPurchaseForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  const auto& package = Platform::LocalizationPackage::Instance();
  // Each text is paired with its word id, and a text that was not found is skipped without
  // affecting the other.
  for (auto [text, word] : {std::pair{titleText.Get(), TitleWord}, std::pair{btnText.Get(), ConfirmWord}}) {
    if (text == nullptr) continue;
    text->SetText(package.GetText(word));
    LocalizationText::UpdateLocalTextUI(text);
  }
  if (Platform::Button* confirm = confirmBtn.Get())
    confirm->onClick().AddListener([this] {
      if (GameEntry::Sound != nullptr) SoundExtension::PlaySound(*GameEntry::Sound, EnumSound::button);
      Close();
    });
}

void UIShopSuccessfulPurchaseForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  UGuiFormEx::OnClose(isShutdown, userData);
  // Clears every runtime listener of the button, so one added from elsewhere would go too.
  if (Platform::Button* confirm = confirmBtn.Get()) confirm->onClick().RemoveAllListeners();
}

}  // namespace Corvel
