// ICanvasRaycastFilter: a component on a hit graphic's object (or an ancestor) that can refuse
// a pointer hit at a given point, such as a mask with a hole the pointer may pass through.
#pragma once
#include "platform/engine/Math.h"

namespace Corvel::Platform {

class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  // True when the pointer at this screen point (pixels, y up) is taken here.
  virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

}  // namespace Corvel::Platform
