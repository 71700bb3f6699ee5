/*
 * Turns numbers into short texts along two separate paths. Counts in 64 bits are scaled to a float
 * by ScaleCount and rounded by FormatDecimals, while big integers stay digit strings that Group
 * splits into thousands and the formatters cut without rounding. The BIorF functions choose
 * between the paths: from 1000 up the big part is printed, below that the float part, which still
 * has its decimals.
 */
#include "shell/util/IntStringUtility.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Corvel {

using Platform::BigInteger;

namespace {

// The suffix points at a string literal, so nothing owns or frees it.
struct Scaled {
  float value;
  const char* suffix;
};

// The number in its largest unit of K, M or B; no suffix below one thousand.
bool ScaleCount(std::int64_t n, Scaled& out) {
  // Units are tested from the largest down. Negative counts fail every test too, so -5000 prints
  // in full.
  if (n >= 1000000000) out = {static_cast<float>(n) / 1e9f, "B"};
  else if (n >= 1000000) out = {static_cast<float>(n) / 1e6f, "M"};
  else if (n >= 1000) out = {static_cast<float>(n) / 1e3f, "K"};
  else return false;
  return true;
}

// Digits and suffix of a big number's magnitude, with the last suffix for longer ones.
struct Grouped {
  std::string digits;
  std::string suffix;
  int lead;
};

// For 12345 the length is 5, so group is 1 (suffix "k") and lead, the number of digits before the
// point, is 2.
Grouped Group(const BigInteger& magnitude) {
  const auto& symbols = IntStringUtility::UnitSymbol();
  std::string s = magnitude.ToString();
  int length = static_cast<int>(s.size());
  int group = (length - 1) / 3;
  int lastGroup = static_cast<int>(symbols.size()) - 1;
  int lead = (length - 1) % 3 + 1;
  if (group > lastGroup) {
    // Beyond the table the lead grows instead: 95 digits with last group 30 leave 95 - 90 = 5
    // digits before "Z".
    lead = length - lastGroup * 3;
    group = lastGroup;
  }
  return {s, symbols[static_cast<std::size_t>(group)], lead};
}

// A negative amount prints as its magnitude's text behind a minus.
template <typename Format>
std::string Signed(const BigInteger& number, Format format) {
  std::string text = format(Group(BigInteger::Abs(number)));
  return number.Sign() < 0 ? "-" + text : text;
}

}  // namespace

// Built once on first use; the returned reference stays valid for the rest of the run.
const std::array<std::string, 31>& IntStringUtility::UnitSymbol() {
  static const std::array<std::string, 31> symbols = [] {
    std::array<std::string, 31> s{"", "k", "m", "b", "t"};
    for (int i = 0; i < 26; ++i) s[static_cast<std::size_t>(5 + i)] = std::string(1, static_cast<char>('A' + i));
    return s;
  }();
  return symbols;
}

std::string IntStringUtility::FormatDecimals(float value, int decimals) {
  // Infinity and NaN have no exponent to parse, and std::stoi below would throw on their text.
  if (!std::isfinite(value)) return fmt::format("{}", value);
  // The float's 7 significant digits as an integer d and exponent: |value| = d * 10^(exponent - 6).
  const std::string scientific = fmt::format("{:.6e}", std::fabs(static_cast<double>(value)));
  // Skips the point: 2.675f prints as "2.675000e+00" and becomes "2675000" with exponent 0. For
  // two decimals shift is -4, the first dropped digit is 5, and "267" rounds to "268".
  std::string digits = scientific.substr(0, 1) + scientific.substr(2, 6);
  const int exponent = std::stoi(scientific.substr(scientific.find('e') + 1));
  // Scale to whole units of the last decimal kept, rounding the dropped digits half away from zero.
  const int shift = exponent - 6 + decimals;
  if (shift >= 0) {
    digits.append(static_cast<std::size_t>(shift), '0');
  } else {
    const std::size_t dropped = static_cast<std::size_t>(-shift);
    // When all seven digits are dropped, the leading one still decides the rounding: 0.005f at two
    // decimals becomes 0.01. Anything smaller by a further place counts as 0.
    const char firstDropped = dropped <= digits.size() ? digits[digits.size() - dropped] : '0';
    digits = dropped < digits.size() ? digits.substr(0, digits.size() - dropped) : "0";
    if (firstDropped >= '5') {
      int i = static_cast<int>(digits.size()) - 1;
      // The carry turns trailing nines into zeros; if it runs off the front, a new 1 is added, so
      // "999" becomes "1000".
      for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i) digits[static_cast<std::size_t>(i)] = '0';
      if (i < 0) digits.insert(digits.begin(), '1');
      else ++digits[static_cast<std::size_t>(i)];
    }
  }
  const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
  digits.erase(0, first);
  // Returning before the sign is added keeps a tiny negative value from printing as "-0".
  if (digits.empty()) return "0";
  if (decimals > 0) {
    const std::size_t places = static_cast<std::size_t>(decimals);
    // Pads so that a digit stands before the point: "5" with two places becomes "005", then
    // "0.05".
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    digits.insert(digits.size() - places, ".");
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
  }
  return value < 0 ? "-" + digits : digits;
}

std::string IntStringUtility::IntToString(std::int64_t number) {
  Scaled x;
  if (!ScaleCount(number, x)) return std::to_string(number);
  return FormatDecimals(x.value, 2) + x.suffix;
}

std::string IntStringUtility::IntToString2(std::int64_t number) {
  Scaled x;
  if (!ScaleCount(number, x)) return std::to_string(number);
  return FormatDecimals(x.value, 1) + x.suffix;
}

std::string IntStringUtility::IntToString3(std::int64_t number) {
  Scaled x;
  if (!ScaleCount(number, x)) return std::to_string(number);
  // Cuts rather than rounds, so 1999 gives "1K".
  return fmt::format("{}", static_cast<std::int64_t>(std::floor(x.value))) + x.suffix;
}

// Integer division clears everything below the leading unit, so 1234567 becomes 1000000.
std::int64_t IntStringUtility::longToUniform(std::int64_t number) {
  if (number >= 1000000000) return number / 1000000000 * 1000000000;
  if (number >= 1000000) return number / 1000000 * 1000000;
  if (number >= 1000) return number / 1000 * 1000;
  return number;
}

std::string IntStringUtility::BigIntegerToString3(const BigInteger& number) {
  return Signed(number, [](const Grouped& g) {
    int length = static_cast<int>(g.digits.size());
    // m is the total of digits shown: 1234 gives "1.23k", 123456 gives "123k" without a point, and
    // 12 stays "12".
    int m = std::min(length, std::max(3, g.lead));
    if (m == g.lead) return g.digits.substr(0, static_cast<std::size_t>(g.lead)) + g.suffix;
    return g.digits.substr(0, static_cast<std::size_t>(g.lead)) + "." +
           g.digits.substr(static_cast<std::size_t>(g.lead), static_cast<std::size_t>(m - g.lead)) + g.suffix;
  });
}

std::string IntStringUtility::BigIntegerToString02(const BigInteger& number) {
  return Signed(number, [](const Grouped& g) {
    // Longer numbers get two decimals whatever the lead, so 123456 gives "123.45k".
    if (static_cast<int>(g.digits.size()) <= 3) return g.digits;
    return g.digits.substr(0, static_cast<std::size_t>(g.lead)) + "." +
           g.digits.substr(static_cast<std::size_t>(g.lead), 2) + g.suffix;
  });
}

std::string IntStringUtility::BIorFToString3(const BIorF& number) {
  if (number.bi >= BigInteger(1000)) return BigIntegerToString3(number.bi);
  if (number.f >= 100.0f) return FormatDecimals(number.f, 0);
  if (number.f >= 10.0f) return FormatDecimals(number.f, 1);
  return FormatDecimals(number.f, 2);
}

std::string IntStringUtility::BIorFToString3WithoutFloat(const BIorF& number) {
  if (number.bi >= BigInteger(1000)) return BigIntegerToString3(number.bi);
  // A fraction between 0 and 1 shows as 1, so a small positive amount never reads as zero.
  if (number.f > 0.0f && number.f < 1.0f) return "1";
  return FormatDecimals(number.f, 0);
}

}  // namespace Corvel
