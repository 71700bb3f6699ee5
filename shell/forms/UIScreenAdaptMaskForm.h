// UIScreenAdaptMaskForm: covers the strip above the screen's safe area (a notch or camera
// cut-out) with its "top_mask" child, sized in canvas units of the UI root's canvas scaler.
#pragma once
#include "platform/ui/GameObjectRef.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class CanvasScaler;
class RectTransform;
}  // namespace Corvel::Platform

namespace Corvel {

class UIBehavior;

class UIScreenAdaptMaskForm : public UGuiFormEx {
 public:
  // Sets top_mask's height to the canvas height above the top of the safe area.
  void MaskAdapt();
  // The strip height for a scaler (reference rx x ry, match m), a W x H screen and a safe area
  // whose bottom is y0 and height sh (pixels): trunc(ch) - (y0 + sh) x u, with the canvas height
  // ch = ry m - rx H / W (m - 1) and u = m ry / H - rx (m - 1) / W canvas units a pixel.
  static float TopMaskHeight(Platform::Vector2 referenceResolution, float match, float screenWidth, float screenHeight,
                             float safeBottom, float safeHeight);

  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;

  Platform::RectTransform* topMask() const;

 private:
  Platform::CanvasScaler* FindScaler() const;

  UIBehavior* _uiBehavior = nullptr;
  Platform::GameObjectRef topMask_;
  Platform::CanvasScaler* scaler = nullptr;
};

}  // namespace Corvel
