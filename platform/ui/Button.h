// Button: a selectable that runs its onClick listeners when tapped while interactable. A tap on
// a button that is not interactable (itself, or through a canvas group) is taken and does
// nothing, so it never reaches what lies below.
#pragma once
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Corvel::Platform {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<>& onClick() { return onClick_; }
  const UIEvent<>& onClick() const { return onClick_; }

  // Runs onClick when the button is active and interactable; false when it did not.
  bool Press();
  void OnPointerClick(PointerEventData& eventData) override;

  // Fields: Selectable's, plus "onClick": persistent calls (see TemplateReference).
  void OnTemplateLinked(const nlohmann::ordered_json& fields) override;

 private:
  UIEvent<> onClick_;
};

}  // namespace Corvel::Platform
