/*
 * Converts canvas world coordinates in two steps, world to screen and then screen to renderer
 * pixels. The renderer's size is read at each call, so a resize counts from the next conversion.
 */
#include "platform/ui/UIDrawContext.h"

#include "platform/render/IRenderer.h"

namespace Corvel::Platform {

Rect UIDrawContext::ToRenderer(const Rect& worldRect) const {
  return space_.ScreenToRenderer(space_.WorldToScreen(worldRect), static_cast<float>(renderer_->width()),
                                 static_cast<float>(renderer_->height()));
}

Vector2 UIDrawContext::ToRenderer(Vector2 worldPoint) const {
  return space_.ScreenToRenderer(space_.WorldToScreen(worldPoint), static_cast<float>(renderer_->width()),
                                 static_cast<float>(renderer_->height()));
}

Vector2 UIDrawContext::rendererScale() const {
  const Vector2 toScreen = space_.worldToScreenScale();
  const Vector2 screen = space_.screenSize();
  // A zero screen size would divide by zero, so that axis uses 1. A 1920 wide renderer over a 960
  // wide screen gives sx = 2.
  const float sx = screen.x != 0 ? static_cast<float>(renderer_->width()) / screen.x : 1;
  const float sy = screen.y != 0 ? static_cast<float>(renderer_->height()) / screen.y : 1;
  return {toScreen.x * sx, toScreen.y * sy};
}

}  // namespace Corvel::Platform
