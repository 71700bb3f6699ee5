/*
 * Maps draws to float and integer ranges and splits a total into shuffled whole parts.
 */
#include "shell/util/RandomUtility.h"

namespace Corvel {

float RandomUtility::RandomFloat(float a, float b) {
  // 24 random bits give a uniform float in [0, 1).
  float unit = static_cast<float>(Platform::Random::Instance().Next() >> 8) * (1.0f / 16777216.0f);
  return a + (b - a) * unit;
}

int RandomUtility::RandomInt(int min, int max) { return Platform::Random::Instance().Range(min, max); }

std::vector<int> RandomUtility::DistributeN2M(int N, int M) {
  // Returns before drawing, so the seeded sequence does not advance.
  if (N <= 0 || M <= 0) return {};
  std::vector<int> slots(static_cast<std::size_t>(M), 0);
  if (M < N) {
    for (auto& s : slots) s = N / M;
    // Splitting 10 into 4 gives 3, 3, 2, 2; the shuffle then spreads the extras.
    for (int i = 0; i < N % M; ++i) slots[static_cast<std::size_t>(i)] += 1;
  } else {
    for (int i = 0; i < N; ++i) slots[static_cast<std::size_t>(i)] = 1;
  }
  ShuffleList(slots);
  return slots;
}

}  // namespace Corvel
