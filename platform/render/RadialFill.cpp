/*
 * Builds the visible part of a radial fill in two stages. MakeSweep turns the fill's settings into
 * a pivot, a start angle and a signed span; Polygon then walks that span, joining the two points
 * where its edge rays leave the square with the corners passed between them. Angles are in
 * degrees, counter-clockwise from the right, with y up.
 */
#include "platform/render/RadialFill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Corvel::Platform {

namespace {

struct Sweep {
  Vector2 pivot;
  float startDegrees;
  float spanDegrees;  // positive counter-clockwise
};

// Where a ray from a point inside (or on the edge of) the unit square leaves it.
Vector2 Exit(Vector2 from, float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float dx = std::cos(radians), dy = std::sin(radians);
  float t = 1e9f;
  constexpr float kTiny = 1e-6f;
  // Near-zero components are skipped because cos and sin rarely give an exact 0. From pivot (0.5,
  // 0) at 180 degrees, a tiny negative dy would make t 0 and return the pivot instead of (0, 0).
  if (dx > kTiny) t = std::min(t, (1 - from.x) / dx);
  if (dx < -kTiny) t = std::min(t, -from.x / dx);
  if (dy > kTiny) t = std::min(t, (1 - from.y) / dy);
  if (dy < -kTiny) t = std::min(t, -from.y / dy);
  if (t > 1e8f) t = 0;
  return {std::clamp(from.x + dx * t, 0.0f, 1.0f), std::clamp(from.y + dy * t, 0.0f, 1.0f)};
}

float AngleOf(Vector2 from, Vector2 to) {
  return std::atan2(to.y - from.y, to.x - from.x) * 180.0f / std::numbers::pi_v<float>;
}

bool MakeSweep(int degrees, int origin, bool clockwise, Sweep& sweep) {
  // Wraps out-of-range origins, negative ones included: 5 becomes 1 and -1 becomes 3, so the table
  // lookups stay in bounds.
  origin = ((origin % 4) + 4) % 4;
  float inward = 0;  // direction into the square from the pivot, for edge and corner pivots
  switch (degrees) {
    case 360: {
      static constexpr float kStart[4] = {-90, 0, 90, 180};
      sweep = {{0.5f, 0.5f}, kStart[origin], clockwise ? -360.0f : 360.0f};
      return true;
    }
    case 180: {
      static constexpr Vector2 kPivot[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      static constexpr float kInward[4] = {90, 0, -90, 180};
      inward = kInward[origin];
      // Starts a quarter turn to one side of inward, so the half turn crosses the square. Bottom
      // origin, clockwise: from 180 through 90 to 0 degrees.
      sweep = {kPivot[origin], clockwise ? inward + 90 : inward - 90, clockwise ? -180.0f : 180.0f};
      return true;
    }
    case 90: {
      static constexpr Vector2 kPivot[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      static constexpr float kInward[4] = {45, -45, -135, 135};
      inward = kInward[origin];
      sweep = {kPivot[origin], clockwise ? inward + 45 : inward - 45, clockwise ? -90.0f : 90.0f};
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

std::vector<Vector2> RadialFill::Polygon(int degrees, int origin, bool clockwise, float amount) {
  Sweep sweep;
  if (amount <= 0 || !MakeSweep(degrees, origin, clockwise, sweep)) return {};
  amount = std::min(amount, 1.0f);
  const float span = sweep.spanDegrees * amount;
  const float direction = span < 0 ? -1.0f : 1.0f;
  // Traced for 360, top origin, clockwise, amount 0.25: start 90, span -90, giving the centre,
  // (0.5, 1), the corner (1, 1) at offset 45, then (1, 0.5).
  std::vector<Vector2> points{sweep.pivot, Exit(sweep.pivot, sweep.startDegrees)};
  // Corners the sweep passes, in sweep order: their angle past the start, measured along it.
  struct Passed {
    float offset;
    Vector2 corner;
  };
  std::vector<Passed> passed;
  for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
    if (corner.x == sweep.pivot.x && corner.y == sweep.pivot.y) continue;
    float offset = (AngleOf(sweep.pivot, corner) - sweep.startDegrees) * direction;
    // fmod keeps the sign of its input, so adding 360 and reducing again brings the offset into 0
    // up to 360.
    offset = std::fmod(std::fmod(offset, 360.0f) + 360.0f, 360.0f);
    // Both bounds are strict because a corner lying exactly on the start or end ray is already
    // added as that ray's exit point.
    if (offset > 0 && offset < std::fabs(span)) passed.push_back({offset, corner});
  }
  std::sort(passed.begin(), passed.end(), [](const Passed& a, const Passed& b) { return a.offset < b.offset; });
  for (const Passed& p : passed) points.push_back(p.corner);
  points.push_back(Exit(sweep.pivot, sweep.startDegrees + span));
  return points;
}

}  // namespace Corvel::Platform
