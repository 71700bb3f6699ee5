// HollowOutMesh: the mesh of a dark layer with a rectangular hole: eight vertices (the outer
// rect's corners, then the inner rect's, each left-bottom, left-top, right-top, right-bottom)
// and eight triangles filling the frame between the two rects. The guide masks share it.
#pragma once
#include <array>

#include "platform/engine/Math.h"

namespace Corvel {

struct HollowOutMesh {
  std::array<Platform::Vector2, 8> vertices;
  static constexpr std::array<int, 24> kTriangles = {0, 1, 4, 1, 4, 5, 1, 5, 2, 2, 5, 6,
                                                     2, 6, 3, 6, 3, 7, 4, 7, 3, 0, 4, 3};

  static HollowOutMesh Build(Platform::Vector2 outerLb, Platform::Vector2 outerRt, Platform::Vector2 innerLb,
                             Platform::Vector2 innerRt) {
    return {{{{outerLb.x, outerLb.y}, {outerLb.x, outerRt.y}, {outerRt.x, outerRt.y}, {outerRt.x, outerLb.y},
              {innerLb.x, innerLb.y}, {innerLb.x, innerRt.y}, {innerRt.x, innerRt.y}, {innerRt.x, innerLb.y}}}};
  }
  // The frame as four rects (bottom, top, left, right), which cover what the triangles cover.
  static std::array<Platform::Rect, 4> FrameRects(Platform::Rect outer, Platform::Rect inner);
};

}  // namespace Corvel
