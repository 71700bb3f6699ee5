#include "platform/core/Random.h"

#include <algorithm>

namespace Corvel::Platform {

Random& Random::Instance() {
  static Random instance;
  return instance;
}

int Random::Range(int minInclusive, int maxExclusive) {
  uint32_t draw = Next();
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Multiply-shift maps a draw onto the span; draws in the short first stretch are redrawn so
  // every value has the same number of preimages.
  uint64_t product = static_cast<uint64_t>(draw) * span;
  if (static_cast<uint32_t>(product) < span) {
    const uint32_t threshold = (0u - span) % span;
    while (static_cast<uint32_t>(product) < threshold) {
      draw = Next();
      product = static_cast<uint64_t>(draw) * span;
    }
  }
  return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(product >> 32));
}

// 24 bits fit a float exactly; dividing by the largest draw reaches 1 exactly.
float Random::Value() { return static_cast<float>(Next() >> 8) / 16777215.0f; }

float Random::Range(float min, float max) {
  const float value = min + (max - min) * Value();
  // Rounding may step just past an end; keep the promise of [min, max].
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

}  // namespace Corvel::Platform
