// UIBtnBgEffect: the pressed look of a button. Pointer down on an interactable button hides its
// base image, shows its pressed image and moves the inner object (label, icon) to the pressed
// image's spot; pointer up, enabling and disabling put the rest look back.
// Template fields: "btnBaseImg", "btnBg" (objects with images), "goInBtn" (optional object).
#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "shell/forms/PressLook.h"

namespace Corvel::Platform {
class Button;
}

namespace Corvel {

class UIBtnBgEffect : public Platform::Component, public Platform::IPointerDownHandler, public Platform::IPointerUpHandler {
 public:
  void OnTemplateLinked(const nlohmann::ordered_json& fields) override;
  void Awake() override;
  void OnEnable() override { look.Recover(); }
  void OnDisable() override { look.Recover(); }
  void OnPointerDown(Platform::PointerEventData& eventData) override;
  void OnPointerUp(Platform::PointerEventData& eventData) override { look.Recover(); }

  Platform::Button* btn() const { return btn_.Get(); }
  PressLook look;

 private:
  Platform::ComponentRef<Platform::Button> btn_;
};

}  // namespace Corvel
