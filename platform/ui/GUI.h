// GUI: the immediate-mode controls, called from an IGUIClient's OnGUI. Rectangles are screen
// pixels with the origin at the top-left and y down. Labels and buttons are drawn where the call
// says, this frame; Button returns true in the frame it is tapped: the pointer went down on it
// and came up on it (in one frame or across frames), inside the visible part of its scroll view.
// BeginScrollView clips what follows to `position` and shows `viewRect`'s content from
// `scrollPosition`, which it returns clamped to the content (and moved by the mouse wheel);
// content at viewRect's top-left appears at position's top-left. Every Begin needs an End.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Math.h"
#include "platform/ui/GUIDrawList.h"
#include "platform/ui/GUISkin.h"
#include "platform/ui/GUIStyle.h"

namespace Corvel::Platform {

class GUI {
 public:
  static void Label(const Rect& position, const std::string& text, const GUIStyle& style);
  static void Label(const Rect& position, const std::string& text) { Label(position, text, skin().label); }
  static bool Button(const Rect& position, const std::string& text, const GUIStyle& style);
  static bool Button(const Rect& position, const std::string& text) { return Button(position, text, skin().button); }
  static void Box(const Rect& position, const GUIStyle& style);
  static Vector2 BeginScrollView(const Rect& position, Vector2 scrollPosition, const Rect& viewRect);
  static void EndScrollView();

  static const GUISkin& skin() { return GUISkin::Default(); }

  // The GUI system's side: one frame's events (engine pointer events, y up) and its recording.
  static void BeginFrame(GUIDrawList& target, const std::vector<PointerEvent>& events, int screenHeight);
  static void EndFrame();
  // Forgets a press held across frames (a new scene, a test).
  static void ResetState();
};

}  // namespace Corvel::Platform
