// BIorF: the game's number for amounts that grow without bound (coins, food, health, damage).
// It computes in float while results stay finite and in a big integer once a float overflows;
// both parts are carried in every value. There are no comparison operators on purpose: code
// compares amounts by their `bi` parts.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/BigInteger.h"

namespace Corvel {

class BIorF {
 public:
  Platform::BigInteger bi;
  float f = 0.0f;

  BIorF() = default;
  BIorF(int value);           // NOLINT: amounts are built from ints everywhere
  BIorF(std::int64_t value);  // NOLINT
  // A NaN or infinite float is logged; NaN gives 0 and an infinity the largest float amount.
  explicit BIorF(float value);
  explicit BIorF(const Platform::BigInteger& value);
  // Both parts stored unchanged.
  BIorF(const Platform::BigInteger& value1, float value2) : bi(value1), f(value2) {}

  // Saturating conversions of the big part.
  explicit operator int() const { return bi.ToInt32Saturating(); }
  explicit operator std::int64_t() const { return bi.ToInt64Saturating(); }

  BIorF operator+() const { return *this; }
  BIorF operator-() const { return BIorF(-bi, -f); }
  friend BIorF operator+(const BIorF& a, const BIorF& b);
  friend BIorF operator-(const BIorF& a, const BIorF& b);
  friend BIorF operator*(const BIorF& a, const BIorF& b);
  // Division by zero is logged and gives 0.
  friend BIorF operator/(const BIorF& a, const BIorF& b);
  BIorF& operator+=(const BIorF& o) { return *this = *this + o; }
  BIorF& operator-=(const BIorF& o) { return *this = *this - o; }
  BIorF& operator*=(const BIorF& o) { return *this = *this * o; }
  BIorF& operator/=(const BIorF& o) { return *this = *this / o; }

  // Digits of `bi` beyond plus or minus 1,000,000, else the float's general text.
  std::string ToString() const;

  // The multiplier of a float operand once big-integer arithmetic is in use: the float rounded
  // to 7 significant digits, times 10,000, truncated toward zero (computed exactly).
  static Platform::BigInteger Factor(float value);
  // General 7-significant-digit float text without trailing zeros ("1E+07" style exponents).
  static std::string FloatText(float value);
};

}  // namespace Corvel
