/*
 * Holds the display metrics and gives access to the registered screen, or to a default one while
 * none is registered.
 */
#include "platform/engine/Screen.h"

namespace Corvel::Platform {
namespace {
Screen* currentScreen = nullptr;
}

Screen::Screen(int width, int height, float dpi)
    : width_(width), height_(height), dpi_(dpi), safeArea_(0, 0, static_cast<float>(width), static_cast<float>(height)) {}

Screen& Screen::Current() {
  static Screen fallback;
  return currentScreen ? *currentScreen : fallback;
}

void Screen::SetCurrent(Screen* screen) { currentScreen = screen; }

void Screen::SetSize(int width, int height) {
  // Compared with the old size, so this must come before width_ and height_ are overwritten.
  bool full = safeArea_ == Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_));
  width_ = width;
  height_ = height;
  if (full) safeArea_ = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
}

}  // namespace Corvel::Platform
