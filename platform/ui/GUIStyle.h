// GUIStyle: how an immediate-mode control looks: font size, text colour, alignment, wrapping,
// and an optional background (with a pressed colour for buttons) and border.
#pragma once
#include <optional>

#include "platform/engine/Math.h"
#include "platform/render/TextAlignment.h"

namespace Corvel::Platform {

struct GUIStyle {
  int fontSize = 24;
  Color textColor = Color(1, 1, 1, 1);
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool wordWrap = false;
  std::optional<Color> background;
  std::optional<Color> pressedBackground;
  std::optional<Color> border;
  float padding = 6;  // between the rectangle's edge and its text
};

}  // namespace Corvel::Platform
