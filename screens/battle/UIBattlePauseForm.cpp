/*
 * Freezes the game behind a popup and offers two buttons that lead out of it. OnInit looks the
 * buttons up once, each OnOpen attaches their listeners and the battle state handler, and OnClose
 * detaches the listeners by the ids OnOpen stored. Both clicks and a battle state change end in
 * Leave, whose leaving_ flag makes later ones return early until the next OnOpen clears it.
 */
#include "screens/battle/UIBattlePauseForm.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "screens/battle/BattleScreenKit.h"
#include "shell/events/BattleStateChangedEventArgs.h"
#include "shell/events/PauseSettleLevelEventArgs.h"
#include "shell/forms/UIBehavior.h"
#include "shell/util/UISefaAreaAdapt.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIBattlePauseForm)

using Platform::Framework::EventHandler;
using Platform::Framework::GameEventArgs;

void UIBattlePauseForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  auto* ui = gameObject().GetOrAddComponent<UIBehavior>();
  ui->Build();
  endBattleButton_ = ui->FindButton("end_battle_btn");
  closeButton_ = ui->FindButton("close_btn");
  if (!endBattleButton_) Platform::Log::Error("UIBattlePauseForm has no \"end_battle_btn\".");
  if (!closeButton_) Platform::Log::Error("UIBattlePauseForm has no \"close_btn\".");
}

void UIBattlePauseForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  leaving_ = false;
  auto* ui = gameObject().GetComponent<UIBehavior>();
  // The popup is adapted before time stops; a form without UIBehavior passes null here and skips
  // the texts below.
  UISefaAreaAdapt::IpadAdaptPopForm(ui != nullptr ? ui->FindTransForm("popup_bg") : nullptr);
  Platform::Time::SetTimeScale(0);
  if (Platform::Button* end = endBattleButton_.Get()) endListener_ = end->onClick().AddListener([this] { OnEndBattleClick(); });
  if (Platform::Button* close = closeButton_.Get()) closeListener_ = close->onClick().AddListener([this] { OnCloseClick(); });
  Subscribe(BattleStateChangedEventArgs::EventId(), EventHandler(this, &UIBattlePauseForm::OnBattleStateChanged));
  if (ui != nullptr) {
    BattleScreenKit::SetText(ui->FindTextMeshProUGUI("end_text"), BattleScreenKit::Word(EndTextWord));
    BattleScreenKit::SetText(ui->FindTextMeshProUGUI("text"), BattleScreenKit::Word(CloseTextWord));
  }
}

void UIBattlePauseForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  BattleScreenKit::PlayClick();
  // Removal goes through the button refs, so a button that no longer exists is passed over.
  if (Platform::Button* end = endBattleButton_.Get()) end->onClick().RemoveListener(endListener_);
  if (Platform::Button* close = closeButton_.Get()) close->onClick().RemoveListener(closeListener_);
  // However the form goes, the game must not stay frozen behind it.
  Platform::Time::SetTimeScale(1);
  UGuiFormEx::OnClose(isShutdown, userData);
}

void UIBattlePauseForm::Leave() {
  // Raised before Close, so a click or state event that arrives during closing returns early.
  leaving_ = true;
  Platform::Time::SetTimeScale(1);
  Close();
}

void UIBattlePauseForm::OnCloseClick() {
  if (leaving_) return;
  Leave();
}

void UIBattlePauseForm::OnEndBattleClick() {
  if (leaving_) return;
  // Time runs again before the settlement event goes out, so its handlers do not start at time
  // scale 0.
  Platform::Time::SetTimeScale(1);
  BattleScreenKit::Fire(this, PauseSettleLevelEventArgs::Create());
  Leave();
}

void UIBattlePauseForm::OnBattleStateChanged(const void*, GameEventArgs& e) {
  if (dynamic_cast<BattleStateChangedEventArgs*>(&e) == nullptr || leaving_) return;
  Leave();
}

}  // namespace Corvel
