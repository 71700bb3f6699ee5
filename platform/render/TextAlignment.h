// TextAlignment: where a text block sits inside the rectangle it is drawn in, by row
// (upper / middle / lower) and column (left / center / right).
#pragma once
#include <string>

namespace Corvel::Platform {

enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// Column of the alignment: 0 left, 0.5 center, 1 right.
float HorizontalFactor(TextAlignment alignment);
// Row of the alignment measured downwards: 0 upper, 0.5 middle, 1 lower.
float VerticalFactor(TextAlignment alignment);

// "UpperLeft", "MiddleCenter", ... (case-sensitive); `fallback` for anything else.
TextAlignment ParseTextAlignment(const std::string& name, TextAlignment fallback = TextAlignment::MiddleCenter);
const char* TextAlignmentName(TextAlignment alignment);

}  // namespace Corvel::Platform
