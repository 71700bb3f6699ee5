/*
 * Computes how many screen pixels one canvas unit covers, from the chosen mode and the screen
 * size. The setters keep the divisors and the constant scale positive, which ComputeScaleFactor
 * and the canvas sizing that divides by its result depend on; Deserialize goes through them for
 * the same reason.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <array>

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/JsonMath.h"
#include "platform/ui/JsonEnum.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(CanvasScaler)

namespace {
constexpr std::array<const char*, 2> kScaleModeNames = {"ConstantPixelSize", "ScaleWithScreenSize"};
constexpr std::array<const char*, 3> kMatchModeNames = {"MatchWidthOrHeight", "Expand", "Shrink"};
}  // namespace

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  if (resolution.x <= 0 || resolution.y <= 0) {
    Log::Error("CanvasScaler: reference resolution {0}x{1} is not positive; keeping {2}x{3}.", resolution.x,
               resolution.y, referenceResolution_.x, referenceResolution_.y);
    return;
  }
  referenceResolution_ = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) { match_ = std::clamp(match, 0.0f, 1.0f); }

void CanvasScaler::SetScaleFactor(float scale) {
  if (scale <= 0) {
    Log::Error("CanvasScaler: scale factor {0} is not positive; keeping {1}.", scale, constantScale_);
    return;
  }
  constantScale_ = scale;
}

float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight) const {
  if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScale_;
  // Without a usable screen size a ratio would be 0 and the blend below would divide by it.
  if (screenWidth <= 0 || screenHeight <= 0) return 1;
  const float byWidth = static_cast<float>(screenWidth) / referenceResolution_.x;
  const float byHeight = static_cast<float>(screenHeight) / referenceResolution_.y;
  switch (matchMode_) {
    case ScreenMatchMode::Expand:
      // The smaller ratio keeps the whole reference area visible: 1500 x 1560 against 750 x 1560
      // gives ratios 2 and 1, so scale 1 and a canvas of 1500 x 1560.
      return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
      // The larger ratio keeps the canvas within the reference: the same screen gives scale 2 and
      // a canvas of 750 x 780.
      return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blends the inverses, not the ratios. With ratios 2 and 1 and match_ 0.5 this is 0.25 + 0.5 =
  // 0.75 units per pixel, so the scale is about 1.33 and the canvas 1125 units wide.
  const float unitsPerPixel = (1 - match_) / byWidth + match_ / byHeight;
  return 1 / unitsPerPixel;
}

void CanvasScaler::Deserialize(const nlohmann::ordered_json& fields) {
  scaleMode_ = ReadEnum(fields, "uiScaleMode", kScaleModeNames, scaleMode_);
  matchMode_ = ReadEnum(fields, "screenMatchMode", kMatchModeNames, matchMode_);
  // A rejected value is logged and leaves the current resolution in place.
  SetReferenceResolution(ReadVector2(fields, "referenceResolution", referenceResolution_));
  SetMatchWidthOrHeight(ReadFloat(fields, "matchWidthOrHeight", match_));
  SetScaleFactor(ReadFloat(fields, "scaleFactor", constantScale_));
  referencePixelsPerUnit_ = ReadFloat(fields, "referencePixelsPerUnit", referencePixelsPerUnit_);
}

}  // namespace Corvel::Platform
