// GUISkin: the default looks of the immediate-mode controls (label, button, box), one palette.
#pragma once
#include "platform/ui/GUIStyle.h"

namespace Corvel::Platform {

struct GUISkin {
  GUIStyle label;
  GUIStyle button;
  GUIStyle box;
  Color scrollbar;

  static const GUISkin& Default();
};

}  // namespace Corvel::Platform
