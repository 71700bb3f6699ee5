/*
 * Runs two countdowns in Update while the button is held: currentPreHoldTime first, then
 * currentDuration, which triggers holdAction at zero. Pointer down and up restart the first and
 * leave the second alone; Reset, called by Awake and OnDisable, restarts the second.
 */
#include "shell/forms/UIBtnHold.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIBtnHold)

void UIBtnHold::Deserialize(const nlohmann::ordered_json& fields) {
  setHoldDuration = Platform::ReadFloat(fields, "setHoldDuration", setHoldDuration);
  preHoldTime = Platform::ReadFloat(fields, "preHoldTime", preHoldTime);
  currentPreHoldTime = preHoldTime;
}

void UIBtnHold::Awake() {
  btn_ = gameObject().GetComponent<Platform::Button>();
  Reset();
}

void UIBtnHold::Reset() {
  isHolding = false;
  currentDuration = setHoldDuration;
}

void UIBtnHold::SetHoldBtn(HoldAction action, float duration) {
  holdAction = std::move(action);
  // currentDuration is not touched, so a countdown already under way finishes at its old length.
  setHoldDuration = duration;
}

bool UIBtnHold::Interactable() const {
  Platform::Button* button = btn_.Get();
  return button != nullptr && button->IsInteractable();
}

void UIBtnHold::OnPointerDown(Platform::PointerEventData&) {
  if (!Interactable()) return;
  isHolding = true;
  currentPreHoldTime = preHoldTime;
}

void UIBtnHold::OnPointerUp(Platform::PointerEventData&) {
  isHolding = false;
  currentPreHoldTime = preHoldTime;
}

void UIBtnHold::Update() {
  if (!holdAction || !isHolding || !Interactable()) return;
  const float delta = Platform::Time::deltaTime();
  currentPreHoldTime -= delta;
  if (currentPreHoldTime > 0) return;
  // The update that ends the pre-hold also counts here. With preHoldTime 0.5, setHoldDuration 0.25
  // and frames of 0.125, the fourth update ends the wait and the fifth runs the action.
  currentDuration -= delta;
  if (currentDuration > 0) return;
  // Restarted before the call, so an action that throws waits a full interval before it runs
  // again. Overshoot is dropped: one update runs the action at most once.
  currentDuration = setHoldDuration;
  try {
    holdAction();
  } catch (const std::exception& error) {
    Platform::Log::Error("UIBtnHold '{0}': the hold action failed: {1}", name(), error.what());
  }
}

}  // namespace Corvel
