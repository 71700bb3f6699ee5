/*
 * Shows tips one at a time by tweening a panel between two marker objects. OnInit resolves the
 * children by name, OnOpen hides the panel and subscribes to the tip event, and OnTips passes the
 * text to ShowTips. The flag isShowTips is true while the form is free to take a tip: ShowTips
 * clears it, and the end of the slide or the closing of the form sets it again.
 */
#include "shell/forms/UITipsForm.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "shell/assets/LocalizationText.h"
#include "shell/events/TipsEventArgs.h"
#include "shell/forms/UIBehavior.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UITipsForm)

void UITipsForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  _uiBehavior = gameObject().GetOrAddComponent<UIBehavior>();
  _uiBehavior->Build();
  const std::pair<const char*, Platform::GameObjectRef*> children[] = {
      {"fullTipsBg", &fullTipsBg_}, {"startPoint", &startPoint_}, {"endPoint", &endPoint_}, {"tipText", &tipText_}};
  for (auto& [childName, slot] : children) {
    *slot = _uiBehavior->FindGameObject(childName);
    // A child not found is only logged here; the later users of each slot test it for null.
    if (!*slot) Platform::Log::Error("UITipsForm '{0}' has no \"{1}\".", name(), childName);
  }
}

Platform::Text* UITipsForm::tipText() const {
  Platform::GameObject* object = tipText_.Get();
  return object != nullptr ? object->GetComponent<Platform::Text>() : nullptr;
}

void UITipsForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  isShowTips = true;
  if (Platform::GameObject* panel = fullTipsBg()) panel->SetActive(false);
  Subscribe(TipsEventArgs::EventId(), Platform::Framework::EventHandler(this, &UITipsForm::OnTips));
  if (Platform::Text* text = tipText()) LocalizationText::UpdateLocalTextUI(text);
}

void UITipsForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  // A slide cut short by the close must not call back into the closed form.
  Platform::Tweens::Kill(Platform::TweenKey(this));
  // The killed slide no longer reaches its callback, which would have set this, so without this
  // line the form could refuse every later tip.
  isShowTips = true;
  UGuiFormEx::OnClose(isShutdown, userData);
}

void UITipsForm::OnTips(const void*, Platform::Framework::GameEventArgs& e) {
  auto* tips = dynamic_cast<TipsEventArgs*>(&e);
  if (tips == nullptr) return;
  ShowTips(tips->tipsText);
}

bool UITipsForm::ShowTips(const std::string& tipsText) {
  Platform::GameObject* panel = fullTipsBg();
  Platform::GameObject* start = startPoint_.Get();
  Platform::GameObject* end = endPoint_.Get();
  // False also covers a panel or a marker that was not found; nothing has been changed by then.
  if (!isShowTips || panel == nullptr || start == nullptr || end == nullptr) return false;
  if (Platform::Text* text = tipText()) {
    text->SetText(tipsText);
    LocalizationText::UpdateLocalTextUI(text);
  }
  // The panel is put at the start while still hidden, so it does not flash at the place where the
  // last slide ended.
  panel->transform().SetPosition(start->transform().position());
  panel->SetActive(true);
  isShowTips = false;
  Platform::Tweens::Move(panel->transform(), end->transform().position(), SlideSeconds)
      ->SetTarget(this)
      .OnComplete([this, ref = Platform::GameObjectRef(panel)] {
        if (Platform::GameObject* shown = ref.Get()) shown->SetActive(false);
        isShowTips = true;
      });
  return true;
}

}  // namespace Corvel
