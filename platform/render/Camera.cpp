/*
 * Picks the camera to draw with and converts between world units and screen pixels. Both
 * conversions use the same scale, derived from the screen height and the orthographic size, and
 * are centred on the transform's position, so each undoes the other.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(Camera)

namespace {
constexpr float kMinimumSize = 0.001f;
}

Camera* Camera::main() {
  World* world = World::Current();
  if (!world) return nullptr;
  Camera* first = nullptr;
  for (Camera* camera : world->FindObjectsOfType<Camera>()) {
    if (!camera->IsActiveAndEnabled()) continue;
    // A marked camera ends the search at once; the first usable one is only remembered as the
    // fallback.
    if (camera->mainCamera_) return camera;
    if (!first) first = camera;
  }
  return first;
}

void Camera::SetOrthographicSize(float size) { orthographicSize_ = std::max(size, kMinimumSize); }

float Camera::aspect() const {
  const Screen& screen = Screen::Current();
  // A screen without height gives 1 instead of a division by zero.
  return screen.height() > 0 ? static_cast<float>(screen.width()) / static_cast<float>(screen.height()) : 1.0f;
}

float Camera::pixelsPerUnit() const {
  // The visible height is twice the orthographic size: size 5 on a screen 1560 pixels high gives
  // 156 pixels per unit.
  return static_cast<float>(Screen::Current().height()) / (2 * orthographicSize_);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Screen& screen = Screen::Current();
  const Vector3 eye = transform().position();
  const float scale = pixelsPerUnit();
  // At 156 pixels per unit on a screen 750 wide, a point one unit right of the camera lands at x =
  // 375 + 156 = 531.
  return {(world.x - eye.x) * scale + static_cast<float>(screen.width()) / 2,
          (world.y - eye.y) * scale + static_cast<float>(screen.height()) / 2, world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
  const Screen& screen = Screen::Current();
  const Vector3 eye = transform().position();
  const float scale = pixelsPerUnit();
  return {(point.x - static_cast<float>(screen.width()) / 2) / scale + eye.x,
          (point.y - static_cast<float>(screen.height()) / 2) / scale + eye.y, point.z + eye.z};
}

void Camera::Deserialize(const nlohmann::ordered_json& fields) {
  float size = ReadFloat(fields, "orthographicSize", orthographicSize_);
  if (size <= 0) Log::Error("Camera: orthographicSize must be positive, got {0}.", size);
  // A size at or below 0 keeps the current one; passed on, it would be raised to the tiny minimum
  // instead.
  SetOrthographicSize(size > 0 ? size : orthographicSize_);
  backgroundColor_ = ReadColor(fields, "backgroundColor", backgroundColor_);
  // An explicit "main" field wins over the tag.
  mainCamera_ = ReadBool(fields, "main", ReadString(fields, "tag") == "MainCamera");
}

}  // namespace Corvel::Platform
