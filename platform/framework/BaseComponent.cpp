/*
 * Applies the framework switches found in scene data, ignoring fields of the wrong type, and
 * implements pausing by saving the engine's time scale and setting it to 0.
 */
#include "platform/framework/BaseComponent.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"

namespace Corvel::Platform::Framework {
CORVEL_REGISTER_COMPONENT(BaseComponent)

void BaseComponent::Deserialize(const Json& fields) {
  if (auto it = fields.find("editorResourceMode"); it != fields.end() && it->is_boolean())
    editorResourceMode_ = it->get<bool>();
  if (auto it = fields.find("frameRate"); it != fields.end() && it->is_number_integer()) SetFrameRate(it->get<int>());
  if (auto it = fields.find("gameSpeed"); it != fields.end() && it->is_number()) SetGameSpeed(it->get<float>());
}

void BaseComponent::SetFrameRate(int value) {
  if (value <= 0) {
    Log::Warning("Frame rate {0} is invalid; kept at {1}.", value, frameRate_);
    return;
  }
  frameRate_ = value;
}

float BaseComponent::gameSpeed() const { return Time::timeScale(); }

void BaseComponent::SetGameSpeed(float speed) { Time::SetTimeScale(speed < 0 ? 0 : speed); }

// A second pause must return early, or it would save 0 as the speed to restore. Pausing at 2
// stores 2, and ResumeGame sets it again.
void BaseComponent::PauseGame() {
  if (isGamePaused()) return;
  speedBeforePause_ = gameSpeed();
  SetGameSpeed(0);
}

void BaseComponent::ResumeGame() {
  if (!isGamePaused()) return;
  SetGameSpeed(speedBeforePause_);
}

}  // namespace Corvel::Platform::Framework
