/*
 * Converts alignments to layout factors and names by treating the enum value as an index into a
 * 3x3 grid, row by row.
 */
#include "platform/render/TextAlignment.h"

#include <array>

namespace Corvel::Platform {

namespace {
// Must stay in the enum's order, since positions are cast to and from TextAlignment.
constexpr std::array<const char*, 9> kNames = {
    "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
    "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight",
};
}  // namespace

// MiddleRight is 5: 5 % 3 = 2 gives 1.0 here, and 5 / 3 = 1 gives 0.5 below.
float HorizontalFactor(TextAlignment alignment) { return static_cast<int>(alignment) % 3 * 0.5f; }

float VerticalFactor(TextAlignment alignment) { return static_cast<int>(alignment) / 3 * 0.5f; }

TextAlignment ParseTextAlignment(const std::string& name, TextAlignment fallback) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (name == kNames[i]) return static_cast<TextAlignment>(i);
  return fallback;
}

const char* TextAlignmentName(TextAlignment alignment) {
  auto index = static_cast<size_t>(alignment);
  return index < kNames.size() ? kNames[index] : "MiddleCenter";
}

}  // namespace Corvel::Platform
