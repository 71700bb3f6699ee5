/*
 * Turns a click into one onClick_ invocation: OnPointerClick goes through Press, so clicks and
 * direct calls meet the same gate.
 */
#include "platform/ui/Button.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/TemplateReference.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(Button)

bool Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return false;
  // The result reports that the press was accepted, even when onClick_ has no listeners.
  onClick_.Invoke();
  return true;
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::OnTemplateLinked(const nlohmann::ordered_json& fields) {
  Selectable::OnTemplateLinked(fields);
  for (auto& call : TemplateReference::ReadPersistentCalls(*this, fields, "onClick"))
    onClick_.AddPersistentListener(std::move(call));
}

}  // namespace Corvel::Platform
