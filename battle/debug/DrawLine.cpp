/*
 * Fills a sample line once in Start and projects it to the screen again on each draw, so it
 * follows the camera. Drawing may be enabled before Start has run; the line then has no points and
 * nothing is drawn.
 */
#include "battle/debug/DrawLine.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/IRenderer.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(DrawLine)

using namespace Platform;

void DrawLine::Start() {
  pos = {Vector3{0, 0, 1}, Vector3{0, 1, 0}, Vector3{1, 0, 0}, Vector3{2, 1, 1}};
  line_.positions.assign(pos.begin(), pos.end());
  line_.startColor = Color{0, 0, 1, 1};
  line_.endColor = Color{1, 0, 0, 1};
  line_.startWidth = 0.09f;
  line_.endWidth = 0.09f;
  startTime = Time::time();
}

void DrawLine::DebugDraw(IRenderer& renderer, const Camera& camera) {
  const std::size_t n = line_.positions.size();
  if (n < 2) return;
  const float height = static_cast<float>(renderer.height());
  // Projecting two points and subtracting turns the world width into pixels and cancels the
  // camera's position.
  const float pixels = camera.WorldToScreenPoint({line_.startWidth, 0, 0}).x - camera.WorldToScreenPoint({}).x;
  // Four points make three segments, with t = 0, 0.5 and 1: blue, an even mix, then red. Each
  // segment has a single colour.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // The colour runs from start to end along the points.
    const float t = static_cast<float>(i) / static_cast<float>(n - 2 == 0 ? 1 : n - 2);
    const Color c{line_.startColor.r + (line_.endColor.r - line_.startColor.r) * t,
                  line_.startColor.g + (line_.endColor.g - line_.startColor.g) * t,
                  line_.startColor.b + (line_.endColor.b - line_.startColor.b) * t, 1};
    const Vector3 a = camera.WorldToScreenPoint(line_.positions[i]);
    const Vector3 b = camera.WorldToScreenPoint(line_.positions[i + 1]);
    // Camera screen points have y up and the renderer has y down, hence the flip.
    renderer.DrawLine({a.x, height - a.y}, {b.x, height - b.y}, c, pixels);
  }
}

}  // namespace Corvel
