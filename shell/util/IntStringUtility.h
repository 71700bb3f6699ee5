// IntStringUtility: the short texts of counters and amounts ("1.5K", "12.3k", "1.00A").
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/BigInteger.h"
#include "shell/util/BIorF.h"

namespace Corvel {

class IntStringUtility {
 public:
  // Suffix per thousands group: "", k, m, b, t, then A to Z (1000^30).
  static const std::array<std::string, 31>& UnitSymbol();

  static std::string IntToString(std::int64_t number);   // "0.##" with K, M, B
  static std::string IntToString2(std::int64_t number);  // "0.#"
  static std::string IntToString3(std::int64_t number);  // whole part only
  static std::int64_t longToUniform(std::int64_t number);
  // Three significant digits, cut not rounded; numbers beyond the table use its last suffix.
  // A negative amount prints as its magnitude's text behind a minus.
  static std::string BigIntegerToString3(const Platform::BigInteger& number);
  static std::string BigIntegerToString02(const Platform::BigInteger& number);
  static std::string BIorFToString3(const BIorF& number);
  static std::string BIorFToString3WithoutFloat(const BIorF& number);

  // A float with at most `decimals` decimals and no trailing zeros ("0.##", "0.#", "0"). Players
  // read the float as its 7 significant digits, so that text is what gets rounded, half away
  // from zero: 2.675f shows 2.68 and 2.5f shows 3, not the binary value's half-to-even result.
  static std::string FormatDecimals(float value, int decimals);
};

}  // namespace Corvel
