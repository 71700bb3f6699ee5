/*
 * Lowers the x of the raw image's uv rect every frame by the elapsed time multiplied by moveSpeed.
 */
#include "shell/forms/UISpeedUpAnim.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/Time.h"
#include "platform/ui/RawImage.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UISpeedUpAnim)

void UISpeedUpAnim::Deserialize(const nlohmann::ordered_json& fields) {
  moveSpeed = Platform::ReadFloat(fields, "moveSpeed", moveSpeed);
}

void UISpeedUpAnim::Awake() { rawImage_ = gameObject().GetComponent<Platform::RawImage>(); }

void UISpeedUpAnim::Update() {
  Platform::RawImage* image = rawImage_.Get();
  if (image == nullptr) return;
  float x = image->uvRect().x - Platform::Time::deltaTime() * moveSpeed;
  // At speed 2 and a frame of 0.02 s, -0.98 becomes -1.02 and restarts at 0; exactly -1 is still
  // shown.
  if (x < -1) x = 0;
  image->SetUvRect(Platform::Rect(x, 0, 1, 1));
}

}  // namespace Corvel
