// Value operations a Tweener needs for each tweenable type: interpolation by eased progress and
// addition (relative tweens). Progress 0 and 1 give the start and end values exactly. Integers
// round to nearest with ties to even, so a tween of 0 -> 10 passes 5 at progress 0.5.
#pragma once
#include <cmath>

#include "platform/engine/Math.h"

namespace Corvel::Platform::TweenValue {

inline float Lerp(float a, float b, float t) {
  if (t == 0) return a;
  if (t == 1) return b;
  return a + (b - a) * t;
}
inline int Lerp(int a, int b, float t) {
  if (t == 0) return a;
  if (t == 1) return b;
  return static_cast<int>(std::nearbyint(static_cast<float>(a) + static_cast<float>(b - a) * t));
}
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
inline Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

inline float Add(float a, float b) { return a + b; }
inline int Add(int a, int b) { return a + b; }
inline Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

}  // namespace Corvel::Platform::TweenValue
