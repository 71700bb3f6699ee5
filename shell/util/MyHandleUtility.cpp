/*
 * Projects a point onto a segment by a dot product with its unit direction, and measures distance
 * to that projection.
 */
#include "shell/util/MyHandleUtility.h"

#include <algorithm>

namespace Corvel {

using Platform::Vector3;

Vector3 MyHandleUtility::ProjectPointLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd) {
  Vector3 d = lineEnd - lineStart;
  float len = d.Magnitude();
  // Nearly coincident ends skip the division, avoiding a zero divisor.
  if (len > 0.000001f) d = d / len;
  Vector3 rel = point - lineStart;
  float t = std::clamp(rel.x * d.x + rel.y * d.y + rel.z * d.z, 0.0f, len);
  return lineStart + d * t;
}

float MyHandleUtility::DistancePointLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd) {
  return (ProjectPointLine(point, lineStart, lineEnd) - point).Magnitude();
}

}  // namespace Corvel
