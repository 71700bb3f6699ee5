// CanvasScaler: how canvas units map to screen pixels for the root canvas on its object.
// With ScaleWithScreenSize the canvas keeps the reference resolution (750 x 1560) on the axis
// chosen by matchWidthOrHeight (0 width, 1 height). Canvas units per pixel blend linearly
// between the two, so the canvas is refX * (1 - m) + refY * W / H * m units wide, the figure
// the game's safe-area code computes.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Corvel::Platform {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode() const { return scaleMode_; }
  void SetUiScaleMode(ScaleMode mode) { scaleMode_ = mode; }
  Vector2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 resolution);
  ScreenMatchMode screenMatchMode() const { return matchMode_; }
  void SetScreenMatchMode(ScreenMatchMode mode) { matchMode_ = mode; }
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);
  // Used by ConstantPixelSize.
  float scaleFactor() const { return constantScale_; }
  void SetScaleFactor(float scale);
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }

  // Screen pixels per canvas unit for a screen of this size; always > 0.
  float ComputeScaleFactor(int screenWidth, int screenHeight) const;

  void Deserialize(const nlohmann::ordered_json& fields) override;

 private:
  ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution_{750, 1560};
  ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float match_ = 0;
  float constantScale_ = 1;
  float referencePixelsPerUnit_ = 100;
};

}  // namespace Corvel::Platform
