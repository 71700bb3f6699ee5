#include "shell/util/IntStringUtility.h"

#include <fmt/format.h>

#include <cmath>

namespace Corvel {

using Platform::BigInteger;

namespace {

struct Scaled {
  float value;
  const char* suffix;
};

// The number in its largest unit of K, M or B; no suffix below one thousand.
bool ScaleCount(std::int64_t n, Scaled& out) {
  if (n >= 1000000000) out = {static_cast<float>(n) / 1e9f, "B"};
  else if (n >= 1000000) out = {static_cast<float>(n) / 1e6f, "M"};
  else if (n >= 1000) out = {static_cast<float>(n) / 1e3f, "K"};
  else return false;
  return true;
}

// Digits and suffix index of a non-negative big number, with the last suffix for longer ones.
struct Grouped {
  std::string digits;
  std::string suffix;
  int lead;
};

Grouped Group(const BigInteger& number) {
  const auto& symbols = IntStringUtility::UnitSymbol();
  std::string s = BigInteger::Abs(number).ToString();
  int length = static_cast<int>(s.size());
  int group = (length - 1) / 3;
  int lastGroup = static_cast<int>(symbols.size()) - 1;
  int lead = (length - 1) % 3 + 1;
  if (group > lastGroup) {
    lead = length - lastGroup * 3;
    group = lastGroup;
  }
  if (number.Sign() < 0) s.insert(s.begin(), '-'), ++lead;
  return {s, symbols[static_cast<std::size_t>(group)], lead};
}

}  // namespace

const std::array<std::string, 31>& IntStringUtility::UnitSymbol() {
  static const std::array<std::string, 31> symbols = [] {
    std::array<std::string, 31> s{"", "k", "m", "b", "t"};
    for (int i = 0; i < 26; ++i) s[static_cast<std::size_t>(5 + i)] = std::string(1, static_cast<char>('A' + i));
    return s;
  }();
  return symbols;
}

std::string IntStringUtility::FormatDecimals(float value, int decimals) {
  std::string s = fmt::format("{:.{}f}", static_cast<double>(value), decimals);
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  return s;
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
  return fmt::format("{}", static_cast<std::int64_t>(std::floor(x.value))) + x.suffix;
}

std::int64_t IntStringUtility::longToUniform(std::int64_t number) {
  if (number >= 1000000000) return number / 1000000000 * 1000000000;
  if (number >= 1000000) return number / 1000000 * 1000000;
  if (number >= 1000) return number / 1000 * 1000;
  return number;
}

std::string IntStringUtility::BigIntegerToString3(const BigInteger& number) {
  Grouped g = Group(number);
  int length = static_cast<int>(g.digits.size());
  int m = std::min(length, std::max(3, g.lead));
  if (m == g.lead) return g.digits.substr(0, static_cast<std::size_t>(g.lead)) + g.suffix;
  return g.digits.substr(0, static_cast<std::size_t>(g.lead)) + "." +
         g.digits.substr(static_cast<std::size_t>(g.lead), static_cast<std::size_t>(m - g.lead)) + g.suffix;
}

std::string IntStringUtility::BigIntegerToString02(const BigInteger& number) {
  Grouped g = Group(number);
  if (static_cast<int>(g.digits.size()) <= 3) return g.digits;
  return g.digits.substr(0, static_cast<std::size_t>(g.lead)) + "." + g.digits.substr(static_cast<std::size_t>(g.lead), 2) +
         g.suffix;
}

std::string IntStringUtility::BIorFToString3(const BIorF& number) {
  if (number.bi >= BigInteger(1000)) return BigIntegerToString3(number.bi);
  if (number.f >= 100.0f) return FormatDecimals(number.f, 0);
  if (number.f >= 10.0f) return FormatDecimals(number.f, 1);
  return FormatDecimals(number.f, 2);
}

std::string IntStringUtility::BIorFToString3WithoutFloat(const BIorF& number) {
  if (number.bi >= BigInteger(1000)) return BigIntegerToString3(number.bi);
  if (number.f > 0.0f && number.f < 1.0f) return "1";
  return FormatDecimals(number.f, 0);
}

}  // namespace Corvel
