#include "shell/forms/HollowOutMesh.h"

#include <algorithm>

namespace Corvel {

std::array<Platform::Rect, 4> HollowOutMesh::FrameRects(Platform::Rect outer, Platform::Rect inner) {
  // The hole is kept inside the outer rect; a hole outside it leaves the whole layer dark.
  const float x0 = std::clamp(inner.x, outer.x, outer.xMax()), x1 = std::clamp(inner.xMax(), outer.x, outer.xMax());
  const float y0 = std::clamp(inner.y, outer.y, outer.yMax()), y1 = std::clamp(inner.yMax(), outer.y, outer.yMax());
  return {Platform::Rect(outer.x, outer.y, outer.width, y0 - outer.y),
          Platform::Rect(outer.x, y1, outer.width, outer.yMax() - y1),
          Platform::Rect(outer.x, y0, x0 - outer.x, y1 - y0),
          Platform::Rect(x1, y0, outer.xMax() - x1, y1 - y0)};
}

}  // namespace Corvel
