/*
 * Drives a PressLook from pointer and enable events: template linking hands it the two images and
 * the inner object, and Awake caches the button that decides whether a press counts.
 */
#include "shell/forms/UIBtnBgEffect.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TemplateReference.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIBtnBgEffect)

using Platform::TemplateReference;

void UIBtnBgEffect::OnTemplateLinked(const nlohmann::ordered_json& fields) {
  look.Bind(TemplateReference::ReadComponent<Platform::Image>(*this, fields, "btnBaseImg"),
            TemplateReference::ReadComponent<Platform::Image>(*this, fields, "btnBg"),
            TemplateReference::ReadObject(*this, fields, "goInBtn"));
}

void UIBtnBgEffect::Awake() { btn_ = gameObject().GetComponent<Platform::Button>(); }

void UIBtnBgEffect::OnPointerDown(Platform::PointerEventData&) {
  Platform::Button* button = btn_.Get();
  // Only the press checks the button. Release recovers without a check, so a button disabled while
  // held still gets its rest look back.
  if (button != nullptr && button->IsInteractable()) look.Press();
}

}  // namespace Corvel
