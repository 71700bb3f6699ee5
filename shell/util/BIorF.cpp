#include "shell/util/BIorF.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/core/Log.h"

namespace Corvel {

using Platform::BigInteger;
using Platform::Log;

BIorF::BIorF(int value) : bi(value), f(static_cast<float>(value)) {}

BIorF::BIorF(std::int64_t value) : bi(value), f(static_cast<float>(value)) {}

BIorF::BIorF(float value) {
  if (std::isnan(value)) {
    Log::Error("BIorF made from NaN; using 0.");
    return;
  }
  if (std::isinf(value)) {
    Log::Error("BIorF made from an infinite float; using the largest float amount.");
    float limit = value > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
    bi = BigInteger(static_cast<double>(limit));
    f = value;
    return;
  }
  f = value;
  bi = BigInteger(static_cast<double>(value));
}

BIorF::BIorF(const BigInteger& value) : bi(value), f(value.ToFloat()) {}

BIorF operator+(const BIorF& a, const BIorF& b) {
  float s = a.f + b.f;
  if (!std::isfinite(s)) return BIorF(a.bi + b.bi);
  return BIorF(s);
}

BIorF operator-(const BIorF& a, const BIorF& b) {
  float s = a.f - b.f;
  if (!std::isfinite(s)) return BIorF(a.bi - b.bi);
  return BIorF(s);
}

BigInteger BIorF::Factor(float value) {
  if (!std::isfinite(value) || value == 0.0f) return BigInteger(0);
  // Seven significant digits as decimal text: d.dddddde±x.
  char text[32];
  std::snprintf(text, sizeof text, "%.6e", static_cast<double>(value));
  std::string s(text);
  bool negative = s[0] == '-';
  if (negative) s.erase(0, 1);
  std::size_t e = s.find('e');
  std::string digits = s.substr(0, 1) + s.substr(2, e - 2);  // seven digits
  int exponent = std::atoi(s.c_str() + e + 1);
  // value = digits x 10^(exponent - 6); factor = value x 10^4 = digits x 10^(exponent - 2).
  BigInteger mantissa = BigInteger::Parse(digits);
  int shift = exponent - 2;
  BigInteger factor = shift >= 0 ? mantissa * BigInteger::Pow(BigInteger(10), shift)
                                 : mantissa / BigInteger::Pow(BigInteger(10), -shift);
  return negative ? -factor : factor;
}

BIorF operator*(const BIorF& a, const BIorF& b) {
  static const BigInteger scale(10000);
  bool aFinite = !std::isinf(a.f), bFinite = !std::isinf(b.f);
  if (aFinite && bFinite) {
    float p = a.f * b.f;
    if (std::isfinite(p)) return BIorF(p);
    // The operand of larger magnitude keeps its big part; the other scales it.
    if (std::fabs(a.f) < std::fabs(b.f)) return BIorF(b.bi * BIorF::Factor(a.f) / scale);
    return BIorF(a.bi * BIorF::Factor(b.f) / scale);
  }
  if (!aFinite && bFinite) return BIorF(a.bi * BIorF::Factor(b.f) / scale);
  if (aFinite && !bFinite) return BIorF(b.bi * BIorF::Factor(a.f) / scale);
  return BIorF(a.bi * b.bi);
}

BIorF operator/(const BIorF& a, const BIorF& b) {
  bool bothFinite = !std::isinf(a.f) && !std::isinf(b.f);
  if (bothFinite) {
    if (b.f == 0.0f) {
      Log::Error("BIorF division by zero; using 0.");
      return BIorF(0);
    }
    float q = a.f / b.f;
    if (std::isfinite(q)) return BIorF(q);
    // A tiny divisor overflows the float: carry the quotient in the big part instead.
    return BIorF(BigInteger(static_cast<double>(a.f) / static_cast<double>(b.f)));
  }
  if (b.bi.IsZero()) {
    Log::Error("BIorF division by an amount whose whole part is zero; using 0.");
    return BIorF(0);
  }
  BigInteger q = BigInteger(10000) * a.bi / b.bi;
  BigInteger magnitude = BigInteger::Abs(q);
  if (magnitude > BigInteger(10000000)) return BIorF(a.bi / b.bi);
  if (magnitude < BigInteger(1)) return BIorF(0);
  return BIorF(static_cast<float>(q.ToInt32Saturating()) / 10000.0f);
}

std::string BIorF::FloatText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  std::string s = fmt::format("{:.7G}", static_cast<double>(value));
  std::size_t e = s.find('E');
  std::string mantissa = e == std::string::npos ? s : s.substr(0, e);
  std::string exponent = e == std::string::npos ? "" : s.substr(e);
  if (mantissa.find('.') != std::string::npos) {
    while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
    if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
  }
  if (mantissa == "-0") mantissa = "0";
  return mantissa + exponent;
}

std::string BIorF::ToString() const {
  static const BigInteger million(1000000);
  if (bi > million || bi < -million) return bi.ToString();
  return FloatText(f);
}

}  // namespace Corvel
