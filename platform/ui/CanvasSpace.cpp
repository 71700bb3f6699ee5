/*
 * Converts points and rects between canvas, world, screen and renderer coordinates by scaling
 * offsets from the corners of two rects. World space is the hub: canvas points go through it to
 * reach the screen and back. An instance is a snapshot of the rects and screen size, so it does
 * not follow a later resize; Of takes a new one.
 */
#include "platform/ui/CanvasSpace.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"

namespace Corvel::Platform {

namespace {
// A zero divisor gives 1, so an axis of zero size maps one to one instead of producing infinity.
float SafeRatio(float a, float b) { return b != 0 ? a / b : 1; }
}  // namespace

CanvasSpace::CanvasSpace() {
  const Screen& screen = Screen::Current();
  screenSize_ = {static_cast<float>(screen.width()), static_cast<float>(screen.height())};
  world_ = Rect(0, 0, screenSize_.x, screenSize_.y);
  // With equal rects, canvas units are pixels as well.
  local_ = world_;
}

CanvasSpace::CanvasSpace(const Rect& rootWorldRect, const Rect& rootLocalRect, Vector2 screenSize)
    : world_(rootWorldRect), local_(rootLocalRect), screenSize_(screenSize) {}

CanvasSpace CanvasSpace::Of(const GameObject& object) {
  Canvas* root = Canvas::FindRootCanvas(object);
  if (!root) return CanvasSpace();
  // Brings the rect up to date first, so the snapshot is right even if the screen changed since
  // the canvas last updated. This writes to the root's transform although the query takes a const
  // object.
  root->UpdateRootRect();
  RectTransform* rect = root->gameObject().rectTransform();
  if (!rect) return CanvasSpace();
  const Screen& screen = Screen::Current();
  return CanvasSpace(rect->WorldRect(), rect->rect(),
                     {static_cast<float>(screen.width()), static_cast<float>(screen.height())});
}

Vector2 CanvasSpace::worldToScreenScale() const {
  return {SafeRatio(screenSize_.x, world_.width), SafeRatio(screenSize_.y, world_.height)};
}

Vector2 CanvasSpace::WorldToScreen(Vector2 world) const {
  const Vector2 scale = worldToScreenScale();
  return {(world.x - world_.x) * scale.x, (world.y - world_.y) * scale.y};
}

Vector2 CanvasSpace::ScreenToWorld(Vector2 screen) const {
  const Vector2 scale = worldToScreenScale();
  return {world_.x + SafeRatio(screen.x, scale.x), world_.y + SafeRatio(screen.y, scale.y)};
}

Rect CanvasSpace::WorldToScreen(const Rect& world) const {
  const Vector2 scale = worldToScreenScale();
  const Vector2 min = WorldToScreen(Vector2{world.x, world.y});
  // Sizes are only scaled; the offset of the world rect applies to the corner alone.
  return Rect(min.x, min.y, world.width * scale.x, world.height * scale.y);
}

Vector2 CanvasSpace::ScreenToCanvas(Vector2 screen) const {
  const Vector2 world = ScreenToWorld(screen);
  // With a world rect 1500 wide from 0 and a local rect 750 wide from -375, screen x 750 gives
  // -375 + 750 * 0.5 = 0, the pivot.
  return {local_.x + (world.x - world_.x) * SafeRatio(local_.width, world_.width),
          local_.y + (world.y - world_.y) * SafeRatio(local_.height, world_.height)};
}

Vector2 CanvasSpace::CanvasToScreen(Vector2 canvas) const {
  return WorldToScreen(Vector2{world_.x + (canvas.x - local_.x) * SafeRatio(world_.width, local_.width),
                               world_.y + (canvas.y - local_.y) * SafeRatio(world_.height, local_.height)});
}

Rect CanvasSpace::ScreenToRenderer(const Rect& screen, float rendererWidth, float rendererHeight) const {
  const float sx = SafeRatio(rendererWidth, screenSize_.x);
  const float sy = SafeRatio(rendererHeight, screenSize_.y);
  // Flipping y makes the rect's upper edge its origin. For a screen 100 high and a renderer 200
  // high, y 10 and height 20 give 200 - 30 * 2 = 140, with height 40.
  return Rect(screen.x * sx, rendererHeight - (screen.y + screen.height) * sy, screen.width * sx,
              screen.height * sy);
}

Vector2 CanvasSpace::ScreenToRenderer(Vector2 screen, float rendererWidth, float rendererHeight) const {
  const float sx = SafeRatio(rendererWidth, screenSize_.x);
  const float sy = SafeRatio(rendererHeight, screenSize_.y);
  // A point has no height to add before the flip, unlike the rect version.
  return {screen.x * sx, rendererHeight - screen.y * sy};
}

}  // namespace Corvel::Platform
