/*
 * Sets the orthographic size, which is half the height seen in world units, from how many units
 * must fit across the screen. Awake looks up the camera that Start and SetCamera both depend on;
 * without one, or on a screen without size, they leave the zoom alone.
 */
#include "shell/util/CameraControl.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(CameraControl)

namespace {

constexpr float kReferenceWidth = 750;
constexpr float kPixelsPerUnit = 100;

bool ScreenHasSize(const Platform::Screen& screen) { return screen.width() > 0 && screen.height() > 0; }

}  // namespace

void CameraControl::Awake() {
  mainCamera_ = gameObject().GetComponent<Platform::Camera>();
  if (mainCamera_ == nullptr) Platform::Log::Error("CameraControl on '{0}' has no camera.", name());
}

void CameraControl::Start() {
  const Platform::Screen& screen = Platform::Screen::Current();
  if (mainCamera_ == nullptr || !ScreenHasSize(screen)) return;
  const float width = static_cast<float>(screen.width());
  const float height = static_cast<float>(screen.height());
  // A 750 x 1334 screen gives 750 / 750 * 1334 * 0.5 / 100 = 6.67.
  mainCamera_->SetOrthographicSize(kReferenceWidth / width * height * 0.5f / kPixelsPerUnit);
}

void CameraControl::SetCamera(float xSize, float deltaHeight, float battlingHeight) {
  const Platform::Screen& screen = Platform::Screen::Current();
  if (mainCamera_ == nullptr || !ScreenHasSize(screen)) return;
  const float width = static_cast<float>(screen.width());
  const float height = static_cast<float>(screen.height());
  // No division by kPixelsPerUnit here, because xSize is already in world units.
  float size = xSize / width * height * 0.5f;
  if (deltaHeight > 0) {
    // The larger size shows more, so taking the maximum satisfies both fits.
    size = std::max(size, height / deltaHeight * battlingHeight * 0.5f);
  } else {
    Platform::Log::Warning("CameraControl.SetCamera: deltaHeight {0} is not positive; only the width is fitted.",
                           deltaHeight);
  }
  mainCamera_->SetOrthographicSize(size);
}

}  // namespace Corvel
