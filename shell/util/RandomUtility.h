// RandomUtility: random numbers, splits and shuffles. Every draw goes through the game's one
// seeded random source, so a run with the same seed repeats.
#pragma once
#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace Corvel {

class RandomUtility {
 public:
  // a + (b - a) x a uniform number in [0, 1).
  static float RandomFloat(float a, float b);
  // min <= r < max; min when max <= min.
  static int RandomInt(int min, int max);
  // M whole numbers summing to N, in random order; empty when N or M is not positive.
  static std::vector<int> DistributeN2M(int N, int M);

  template <typename T>
  static void ShuffleList(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n >= 2; --n) {
      int k = RandomInt(0, n);
      std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n - 1)]);
    }
  }
};

}  // namespace Corvel
