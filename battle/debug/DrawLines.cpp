/*
 * Turns mouse movement into strokes on a texture. Update tracks the press and passes each pair of
 * successive positions to DrawLineOnTexture, which rasterises the line between them in whole
 * pixels.
 */
#include "battle/debug/DrawLines.h"

#include <cstdlib>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(DrawLines)

using namespace Platform;

void DrawLines::start() {
  if (canvasImage == nullptr) return;
  canvasImage->texture = std::make_shared<DebugTexture>(1, 1, lineColor);
  canvasImage->pivot = {0.5f, 0.5f};
}

void DrawLines::Update() {
  const Input& input = Input::Current();
  if (input.PointerDownThisFrame()) {
    isDrawing = true;
    // Starting from the press position keeps a new stroke from being joined to the last one; the
    // first frame draws a single dot.
    lastMousePosition = input.mousePosition();
  }
  if (input.PointerUpThisFrame()) isDrawing = false;
  if (!isDrawing) return;
  const Vector2 current = input.mousePosition();
  DrawLineOnTexture(lastMousePosition, current);
  lastMousePosition = current;
}

void DrawLines::DrawLineOnTexture(Vector2 from, Vector2 to) {
  if (canvasImage == nullptr || canvasImage->texture == nullptr) return;
  DebugTexture& texture = *canvasImage->texture;
  const Screen& screen = Screen::Current();
  const float sx = static_cast<float>(texture.width) / static_cast<float>(screen.width());
  const float sy = static_cast<float>(texture.height) / static_cast<float>(screen.height());
  int x0 = static_cast<int>(from.x * sx), y0 = static_cast<int>(from.y * sy);
  const int x1 = static_cast<int>(to.x * sx), y1 = static_cast<int>(to.y * sy);
  // dy is kept negative so that one error term serves both axes. From (0, 0) to (3, 1), dx = 3, dy
  // = -1 and the error starts at 2; the pixels are (0, 0), (1, 0), (2, 1), (3, 1).
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int stepX = x0 < x1 ? 1 : -1, stepY = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  while (true) {
    if (x0 >= 0 && x0 < texture.width && y0 >= 0 && y0 < texture.height) texture.SetPixel(x0, y0, lineColor);
    if (x0 == x1 && y0 == y1) break;
    // Taken once, before either step changes the error, so both tests see the same value and a
    // diagonal move can step x and y together.
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += stepX;
    }
    if (twice <= dx) {
      error += dx;
      y0 += stepY;
    }
  }
  ++texture.applied;
}

}  // namespace Corvel
