/*
 * Sizes the top strip each time the form opens, from the canvas scaler and the current screen.
 * OnInit finds the child and the scaler, and OnOpen runs MaskAdapt, which hands the live figures
 * to the pure function TopMaskHeight. Only the height of the strip is written; its width is kept.
 */
#include "shell/forms/UIScreenAdaptMaskForm.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/framework/UIComponent.h"
#include "platform/ui/CanvasScaler.h"
#include "shell/entry/GameEntry.h"
#include "shell/forms/UIBehavior.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIScreenAdaptMaskForm)

void UIScreenAdaptMaskForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  _uiBehavior = gameObject().GetOrAddComponent<UIBehavior>();
  // Build comes before the lookup by name that follows.
  _uiBehavior->Build();
  topMask_ = _uiBehavior->FindGameObject("top_mask");
  if (!topMask_) Platform::Log::Error("UIScreenAdaptMaskForm '{0}' has no \"top_mask\".", name());
  scaler = FindScaler();
}

void UIScreenAdaptMaskForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  MaskAdapt();
}

Platform::RectTransform* UIScreenAdaptMaskForm::topMask() const {
  Platform::GameObject* object = topMask_.Get();
  return object != nullptr ? object->rectTransform() : nullptr;
}

Platform::CanvasScaler* UIScreenAdaptMaskForm::FindScaler() const {
  return GameEntry::UI != nullptr ? GameEntry::UI->InstanceRootCanvasScaler() : nullptr;
}

float UIScreenAdaptMaskForm::TopMaskHeight(Platform::Vector2 reference, float m, float w, float h, float safeBottom,
                                           float safeHeight) {
  // Both sizes are divisors below, so an empty screen gives a strip of no height.
  if (w <= 0 || h <= 0) return 0;
  // Blends two canvas heights by m: reference.y at 1, and the reference width scaled by the
  // screen's aspect at 0. For a 1080 x 1920 reference on a 1080 x 2400 screen with a safe area
  // from 0 to 2300, m = 0 gives 2400 - 2300 x 1 = 100, and m = 1 gives 1920 - 2300 x 0.8 = 80.
  const float canvasHeight = reference.y * m - reference.x * h / w * (m - 1);
  const float unitsPerPixel = m * reference.y / h - reference.x * (m - 1) / w;
  return std::trunc(canvasHeight) - (safeBottom + safeHeight) * unitsPerPixel;
}

void UIScreenAdaptMaskForm::MaskAdapt() {
  // Tries again when the UI component had no scaler to give at OnInit.
  if (scaler == nullptr) scaler = FindScaler();
  Platform::RectTransform* mask = topMask();
  if (scaler == nullptr || mask == nullptr) {
    Platform::Log::Warning("UIScreenAdaptMaskForm: no canvas scaler or top mask; the strip is left as it is.");
    return;
  }
  const Platform::Screen& screen = Platform::Screen::Current();
  const Platform::Rect safe = screen.safeArea();
  const float height = TopMaskHeight(scaler->referenceResolution(), scaler->matchWidthOrHeight(),
                                     static_cast<float>(screen.width()), static_cast<float>(screen.height()), safe.y,
                                     safe.height);
  mask->SetSizeDelta({mask->sizeDelta().x, height});
}

}  // namespace Corvel
