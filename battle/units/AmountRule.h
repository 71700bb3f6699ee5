// AmountRule: the one rule the battle uses to test big-or-float amounts (damage, health, healing,
// rates): the float part while it is finite, the big-integer part once it is not.
#pragma once
#include <cmath>

#include "shell/util/BIorF.h"

namespace Corvel {

class AmountRule {
 public:
  static bool AtMostZero(const BIorF& amount) {
    return std::isfinite(amount.f) ? amount.f <= 0.0f : amount.bi <= Platform::BigInteger(0);
  }
  // a > b.
  static bool Exceeds(const BIorF& a, const BIorF& b) {
    return std::isfinite(a.f) && std::isfinite(b.f) ? a.f > b.f : a.bi > b.bi;
  }
  // part / whole as a float; 0 when the whole is at most zero (nothing divides by zero).
  static float Rate(const BIorF& part, const BIorF& whole) {
    if (AtMostZero(whole)) return 0.0f;
    if (std::isfinite(part.f) && std::isfinite(whole.f)) return part.f / whole.f;
    return (part / whole).f;
  }
};

}  // namespace Corvel
