/*
 * Pulls the top and right edges of a UI rect in to the screen's safe area, converting pixels to
 * canvas units with the root canvas scaler's settings. Start adapts once, and Update repeats it
 * when the safe area's size differs from the stored safeArea_. Adapt stores that area only after
 * its checks pass, so an early return leaves any difference for the next Update to retry.
 */
#include "shell/util/UISefaAreaAdapt.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/framework/UIComponent.h"
#include "platform/ui/CanvasScaler.h"
#include "shell/entry/GameEntry.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UISefaAreaAdapt)

namespace {

// Moves the top-right corner of the rect to `offsetMax` (relative to its anchor corner) and
// keeps the bottom-left corner where it is.
void SetOffsetMax(Platform::RectTransform& rect, Platform::Vector2 offsetMax) {
  const Platform::Vector2 size = rect.sizeDelta();
  const Platform::Vector2 pivot = rect.pivot();
  const Platform::Vector2 position = rect.anchoredPosition();
  // With size 100, pivot 0.5 and position 0 the right edge is at 50. A target of 70 gives offset
  // 20, size 120 and position 10, and the left edge stays at -50.
  const Platform::Vector2 current{position.x + size.x * (1 - pivot.x), position.y + size.y * (1 - pivot.y)};
  const Platform::Vector2 offset = offsetMax - current;
  rect.SetSizeDelta(size + offset);
  rect.SetAnchoredPosition({position.x + offset.x * pivot.x, position.y + offset.y * pivot.y});
}

}  // namespace

void UISefaAreaAdapt::Awake() { rectTransform_ = gameObject().rectTransform(); }

void UISefaAreaAdapt::Start() {
  scaler_ = FindScaler();
  Adapt();
}

void UISefaAreaAdapt::Update() {
  if (SafeAreaIsChange()) Adapt();
}

Platform::CanvasScaler* UISefaAreaAdapt::FindScaler() {
  return GameEntry::UI != nullptr ? GameEntry::UI->InstanceRootCanvasScaler() : nullptr;
}

bool UISefaAreaAdapt::SafeAreaIsChange() const {
  const Platform::Rect area = Platform::Screen::Current().safeArea();
  return area.width != safeArea_.width || area.height != safeArea_.height;
}

void UISefaAreaAdapt::Adapt() {
  // Looks again, since the UI component may not have been available in Start.
  if (scaler_ == nullptr) scaler_ = FindScaler();
  if (scaler_ == nullptr) {
    Platform::Log::Error("error: 无法获取InstanceRootCanvasScaler!!!");
    return;
  }
  const Platform::Screen& screen = Platform::Screen::Current();
  if (screen.width() <= 0 || screen.height() <= 0 || rectTransform_ == nullptr) return;
  safeArea_ = screen.safeArea();

  const float refX = scaler_->referenceResolution().x;
  const float refY = scaler_->referenceResolution().y;
  const float m = scaler_->matchWidthOrHeight();
  const float W = static_cast<float>(screen.width());
  const float H = static_cast<float>(screen.height());
  // Canvas units per screen pixel, blended by m: refX / W at 0 and refY / H at 1.
  const float k = m * refY / H - refX * (m - 1) / W;
  const float canvasWidth = refX * (1 - m) + refY * W / H * m;
  const float canvasHeight = m * refY - refX * H / W * (m - 1);

  // Anchored to the parent's corners, the rect has its offset measured from the parent's
  // top-right, so negative values inset it.
  rectTransform_->SetAnchorMin({0, 0});
  rectTransform_->SetAnchorMax({1, 1});
  // With refX 750, m 0 and a 1125 x 2436 screen, a safe top at pixel 2304 gives about 1536 - 1624
  // = -88.
  SetOffsetMax(*rectTransform_, {k * (safeArea_.x + safeArea_.width) - static_cast<int>(canvasWidth),
                                 k * (safeArea_.y + safeArea_.height) - static_cast<int>(canvasHeight)});
}

void UISefaAreaAdapt::IpadAdaptPos(Platform::RectTransform* rect, float size) {
  // A size of 1 would make the divisor below zero.
  if (rect == nullptr || size == 1) return;
  const Platform::Vector2 position = rect->anchoredPosition();
  rect->SetAnchoredPosition({position.x / (1 - size), position.y * size});
  // Read after the anchored position is set, so writing it back keeps the new x and y.
  Platform::Vector3 local = rect->localPosition();
  local.z = 0;
  rect->SetLocalPosition(local);
}

void UISefaAreaAdapt::IpadAdaptPopForm(Platform::Transform*) {}

}  // namespace Corvel
