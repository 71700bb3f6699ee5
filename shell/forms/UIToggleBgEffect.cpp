/*
 * Keeps a PressLook in step with the toggle beside it. The template link binds the look's parts,
 * Awake applies the current state and adds a listener, and OnDestroy removes that listener.
 */
#include "shell/forms/UIToggleBgEffect.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TemplateReference.h"
#include "platform/ui/Toggle.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIToggleBgEffect)

using Platform::TemplateReference;

void UIToggleBgEffect::OnTemplateLinked(const nlohmann::ordered_json& fields) {
  look.Bind(TemplateReference::ReadComponent<Platform::Image>(*this, fields, "toggleBaseImg"),
            TemplateReference::ReadComponent<Platform::Image>(*this, fields, "toggleBg"),
            TemplateReference::ReadObject(*this, fields, "goInToggle"));
}

void UIToggleBgEffect::Awake() {
  toggle_ = gameObject().GetComponent<Platform::Toggle>();
  Platform::Toggle* toggle = toggle_.Get();
  if (toggle == nullptr) return;
  // The listener reports changes only, so the starting state has to be applied by hand.
  Apply(toggle->isOn());
  listenerId_ = toggle->onValueChanged().AddListener([this](bool isOn) { Apply(isOn); });
}

void UIToggleBgEffect::OnDestroy() {
  // The toggle may be gone already, and a negative id means that no listener was added.
  if (Platform::Toggle* toggle = toggle_.Get(); toggle != nullptr && listenerId_ >= 0)
    toggle->onValueChanged().RemoveListener(listenerId_);
  listenerId_ = -1;
}

void UIToggleBgEffect::Apply(bool isOn) {
  if (isOn)
    look.Press();
  else
    look.Recover();
}

void UIToggleBgEffect::OnPointerDown(Platform::PointerEventData&) {
  Platform::Toggle* toggle = toggle_.Get();
  // Shows the pressed look at once, ahead of any change of value; a toggle that can't be used
  // doesn't react.
  if (toggle != nullptr && toggle->IsInteractable()) look.Press();
}

}  // namespace Corvel
