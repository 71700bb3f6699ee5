// UIToggleBgEffect: the pressed look of a toggle, shown while the toggle is on or being pressed
// (see PressLook). Template fields: "toggleBaseImg", "toggleBg", "goInToggle".
#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/IPointerDownHandler.h"
#include "shell/forms/PressLook.h"

namespace Corvel::Platform {
class Toggle;
}

namespace Corvel {

class UIToggleBgEffect : public Platform::Component, public Platform::IPointerDownHandler {
 public:
  void OnTemplateLinked(const nlohmann::ordered_json& fields) override;
  // Takes the toggle, shows the look of its state and follows its changes.
  void Awake() override;
  void OnDestroy() override;
  void OnPointerDown(Platform::PointerEventData& eventData) override;

  Platform::Toggle* toggle() const { return toggle_.Get(); }
  PressLook look;

 private:
  void Apply(bool isOn);

  Platform::ComponentRef<Platform::Toggle> toggle_;
  int listenerId_ = -1;
};

}  // namespace Corvel
