// BigInteger: an arbitrary-precision signed integer for currencies and prices that outgrow 64 bits.
// Values that fit int64 are held inline; larger ones in an immutable GMP number shared between
// copies, so copying and moving never allocate. Integers convert implicitly (a + 5, a < 0);
// doubles only explicitly (truncated toward zero). Division truncates toward zero and the
// remainder takes the dividend's sign. Bad input (division by zero, a non-finite double, text
// that is not a decimal integer, a negative power) logs an error and gives 0.
#pragma once
#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Corvel::Platform {

class BigInteger {
 public:
  BigInteger() = default;
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  BigInteger(T value) {  // NOLINT: implicit, as for built-in integers
    static_assert(sizeof(T) <= sizeof(int64_t), "wider integers are not supported");
    if constexpr (std::is_signed_v<T>)
      small_ = value;
    else if (static_cast<uint64_t>(value) <= static_cast<uint64_t>(INT64_MAX))
      small_ = static_cast<int64_t>(value);
    else
      *this = FromUInt64(value);
  }
  explicit BigInteger(double value);

  // Decimal text: optional surrounding whitespace, an optional sign, then digits only.
  static bool TryParse(std::string_view text, BigInteger& result);
  static BigInteger Parse(std::string_view text);

  std::string ToString() const;
  // Correctly rounded (to nearest, ties to even); +-infinity when out of range.
  double ToDouble() const;
  float ToFloat() const;
  int32_t ToInt32Saturating() const;
  int64_t ToInt64Saturating() const;

  int Sign() const;
  bool IsZero() const { return big_ == nullptr && small_ == 0; }
  static BigInteger Abs(const BigInteger& value);
  static BigInteger Pow(const BigInteger& value, int exponent);

  BigInteger operator-() const;
  friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator%(const BigInteger& a, const BigInteger& b);
  BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
  BigInteger& operator-=(const BigInteger& other) { return *this = *this - other; }
  BigInteger& operator*=(const BigInteger& other) { return *this = *this * other; }
  BigInteger& operator/=(const BigInteger& other) { return *this = *this / other; }
  BigInteger& operator%=(const BigInteger& other) { return *this = *this % other; }
  BigInteger& operator++() { return *this += 1; }
  BigInteger& operator--() { return *this -= 1; }

  friend bool operator==(const BigInteger& a, const BigInteger& b);
  friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);

 private:
  struct Magnitude;  // the GMP number, defined where GMP is included
  friend struct BigIntegerAccess;
  static BigInteger FromUInt64(uint64_t value);

  // Exactly one representation per value: big_ is set only when the value does not fit int64.
  int64_t small_ = 0;
  std::shared_ptr<const Magnitude> big_;
};

std::ostream& operator<<(std::ostream& out, const BigInteger& value);

}  // namespace Corvel::Platform

template <>
struct fmt::formatter<Corvel::Platform::BigInteger> : fmt::formatter<std::string> {
  auto format(const Corvel::Platform::BigInteger& value, format_context& ctx) const {
    return fmt::formatter<std::string>::format(value.ToString(), ctx);
  }
};
