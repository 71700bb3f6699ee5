/*
 * Builds the default palette on the first call to Default() and returns that same const instance
 * on later calls.
 */
#include "platform/ui/GUISkin.h"

namespace Corvel::Platform {

const GUISkin& GUISkin::Default() {
  // Initialised once, at first use; fields left unset keep the GUIStyle defaults, so the label has
  // no background or border.
  static const GUISkin skin = [] {
    GUISkin s;
    s.label.textColor = Color(0.92f, 0.92f, 0.92f);
    s.button.alignment = TextAlignment::MiddleCenter;
    s.button.background = Color(0.22f, 0.27f, 0.36f);
    s.button.pressedBackground = Color(0.36f, 0.46f, 0.62f);
    s.button.border = Color(0.55f, 0.62f, 0.74f);
    s.box.background = Color(0.1f, 0.11f, 0.14f, 0.9f);
    s.box.border = Color(0.35f, 0.38f, 0.45f);
    s.scrollbar = Color(1, 1, 1, 0.35f);
    return s;
  }();
  return skin;
}

}  // namespace Corvel::Platform
