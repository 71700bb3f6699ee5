// UIBtnHold: repeats an action while its button is held: after preHoldTime seconds of holding,
// then every setHoldDuration seconds (scaled time), while the button stays interactable. The
// interval left over is kept between holds. The button's own click still fires on release.
// Template fields: "setHoldDuration", "preHoldTime".
#pragma once
#include <functional>

#include "platform/engine/Component.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace Corvel::Platform {
class Button;
}

namespace Corvel {

class UIBtnHold : public Platform::Component, public Platform::IPointerDownHandler, public Platform::IPointerUpHandler {
 public:
  using HoldAction = std::function<void()>;

  void SetHoldBtn(HoldAction action, float duration);

  void Deserialize(const nlohmann::ordered_json& fields) override;
  void Awake() override;
  void OnDisable() override { Reset(); }
  void Update() override;
  void OnPointerDown(Platform::PointerEventData& eventData) override;
  void OnPointerUp(Platform::PointerEventData& eventData) override;

  Platform::Button* btn() const { return btn_.Get(); }
  float setHoldDuration = 0.1f;
  float preHoldTime = 0.5f;
  float currentPreHoldTime = 0.5f;
  HoldAction holdAction;
  bool isHolding = false;
  float currentDuration = 0.1f;

 private:
  void Reset();
  bool Interactable() const;

  Platform::ComponentRef<Platform::Button> btn_;
};

}  // namespace Corvel
