// MyHandleUtility: nearest point of a segment and point-to-segment distance.
#pragma once
#include "platform/engine/Math.h"

namespace Corvel {

class MyHandleUtility {
 public:
  static Platform::Vector3 ProjectPointLine(Platform::Vector3 point, Platform::Vector3 lineStart, Platform::Vector3 lineEnd);
  static float DistancePointLine(Platform::Vector3 point, Platform::Vector3 lineStart, Platform::Vector3 lineEnd);
};

}  // namespace Corvel
