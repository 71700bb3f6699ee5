// Screen: size, density and safe area of the display the game draws to. Headless runs use a
// virtual portrait screen; the window runner sets the real size. Game code reads Screen::Current().
#pragma once
#include "platform/engine/Math.h"

namespace Corvel::Platform {

class Screen {
 public:
  Screen(int width = 750, int height = 1560, float dpi = 326);

  // The current engine's screen; a default headless screen when no engine exists.
  static Screen& Current();
  static void SetCurrent(Screen* screen);

  int width() const { return width_; }
  int height() const { return height_; }
  float dpi() const { return dpi_; }
  // In screen pixels, origin at the bottom left (y up), like pointer positions.
  Rect safeArea() const { return safeArea_; }

  // A safe area that covered the whole screen keeps covering it; a custom one is kept as is.
  void SetSize(int width, int height);
  void SetDpi(float dpi) { dpi_ = dpi; }
  void SetSafeArea(Rect area) { safeArea_ = area; }

 private:
  int width_;
  int height_;
  float dpi_;
  Rect safeArea_;
};

}  // namespace Corvel::Platform
