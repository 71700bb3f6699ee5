// Random: the game's one seeded random source (Mersenne Twister, mt19937). Every chance roll goes
// through Random::Instance(), which the app seeds from --seed, so a run replays exactly for a seed.
// The mapping from raw 32-bit draws to ranges is our own (not std::uniform_*_distribution), so
// results are the same on every standard library. Separate instances serve tests and tools.
// Not thread-safe: used from the main thread.
#pragma once
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace Corvel::Platform {

class Random {
 public:
  static constexpr uint32_t DefaultSeed = 5489u;

  Random() : Random(DefaultSeed) {}
  explicit Random(uint32_t seed) : engine_(seed) {}

  static Random& Instance();

  void Seed(uint32_t seed) { engine_.seed(seed); }

  // The next raw 32-bit draw.
  uint32_t Next() { return static_cast<uint32_t>(engine_()); }
  // Uniform in [minInclusive, maxExclusive), without modulo bias; minInclusive when the range is
  // empty (maxExclusive <= minInclusive). Consumes at least one draw either way.
  int Range(int minInclusive, int maxExclusive);
  // Uniform in [min, max], both ends included (24-bit resolution); min and max may be swapped.
  float Range(float min, float max);
  // Uniform in [0, 1], both ends included.
  float Value();

  // Fisher-Yates with Range, so the order is reproducible for a seed.
  template <typename T>
  void Shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace Corvel::Platform
