/*
 * Carries out BigInteger's arithmetic, parsing and conversions, and is where GMP gets included.
 * The operators try plain int64 arithmetic first; when an operand is big or the result overflows,
 * ViaGmp views both operands as GMP numbers, computes, and hands the result to FromMpz. FromMpz
 * chooses inline or shared storage by size, and equality, ordering and the saturating conversions
 * all rely on that choice. Bad input is logged and gives 0, except in TryParse, which reports it
 * through its return value.
 */
#include "platform/core/BigInteger.h"

#include <gmpxx.h>

#include <climits>
#include <cmath>
#include <ostream>

#include "platform/core/Log.h"

namespace Corvel::Platform {

// FromMpz treats "fits a long" as "fits int64". With a 32-bit long, values between the two sizes
// would be stored as big and break the one-representation rule.
static_assert(sizeof(long) == sizeof(int64_t), "GMP's long conversions are used for int64");

// Held through a pointer to const, so copies of a BigInteger can share one number without a later
// operation on one of them changing the others.
struct BigInteger::Magnitude {
  mpz_class value;
};

// The friend through which the helpers below reach the private fields.
struct BigIntegerAccess {
  // The value as a GMP number; `scratch` holds it when the value is inline.
  static const mpz_class& View(const BigInteger& value, mpz_class& scratch) {
    // The returned reference points into value or into scratch, so both must outlive its use.
    if (value.big_) return value.big_->value;
    scratch = static_cast<long>(value.small_);
    return scratch;
  }

  static BigInteger FromMpz(mpz_class&& value) {
    // Restores the invariant after GMP work: 2^63 - 1 computed from a big 2^63 fits a long again
    // and goes back to small_, leaving big_ null.
    BigInteger result;
    if (mpz_fits_slong_p(value.get_mpz_t()))
      result.small_ = mpz_get_si(value.get_mpz_t());
    else
      result.big_ = std::make_shared<const BigInteger::Magnitude>(BigInteger::Magnitude{std::move(value)});
    return result;
  }

  static bool IsSmall(const BigInteger& value) { return value.big_ == nullptr; }
  // Meaningful only after IsSmall returned true; for a big value small_ is not the number.
  static int64_t Small(const BigInteger& value) { return value.small_; }
};

namespace {

using Access = BigIntegerAccess;

// Slow path of the binary operators. Each operand needs its own scratch, since both may be inline
// and both views are in use at once.
template <typename Operation>
BigInteger ViaGmp(const BigInteger& a, const BigInteger& b, Operation operation) {
  mpz_class scratchA, scratchB, result;
  operation(result, Access::View(a, scratchA), Access::View(b, scratchB));
  return Access::FromMpz(std::move(result));
}

// Correct rounding to F: keep the top 64 bits, fold every lower bit into a sticky bit (which
// lies below F's rounding position), let the hardware round that, then scale exactly.
template <typename F>
F RoundedMagnitude(const mpz_class& magnitude) {
  const size_t bits = mpz_sizeinbase(magnitude.get_mpz_t(), 2);
  // Up to 64 bits the magnitude fits uint64 exactly, so the cast is the only rounding.
  if (bits <= 64) return static_cast<F>(static_cast<uint64_t>(mpz_get_ui(magnitude.get_mpz_t())));
  const size_t shift = bits - 64;
  mpz_class top;
  mpz_tdiv_q_2exp(top.get_mpz_t(), magnitude.get_mpz_t(), shift);
  uint64_t mantissa = mpz_get_ui(top.get_mpz_t());
  // The lowest set bit lies below the cut, so something nonzero was dropped. For float, 2^64 +
  // 2^40 + 1 has shift 1 and loses its final 1; without the sticky bit the rest would look like an
  // exact tie and round down instead of up.
  if (mpz_scan1(magnitude.get_mpz_t(), 0) < shift) mantissa |= 1;
  // Keeps the shift within int. The capped exponent is still far beyond the range of float and
  // double, so ldexp gives infinity.
  const int exponent = shift > 100'000 ? 100'000 : static_cast<int>(shift);
  return std::ldexp(static_cast<F>(mantissa), exponent);
}

template <typename F>
F Rounded(const BigInteger& value) {
  if (Access::IsSmall(value)) return static_cast<F>(Access::Small(value));
  mpz_class scratch;
  const mpz_class& number = Access::View(value, scratch);
  // Rounds the magnitude and puts the sign back afterwards; rounding to nearest is symmetric, so
  // this changes no result.
  const F magnitude = RoundedMagnitude<F>(abs(number));
  return sgn(number) < 0 ? -magnitude : magnitude;
}

std::string_view TrimmedSpaces(std::string_view text) {
  constexpr std::string_view spaces = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(spaces);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

std::string Excerpt(std::string_view text) {
  constexpr size_t limit = 64;
  return text.size() <= limit ? std::string(text) : std::string(text.substr(0, limit)) + "...";
}

}  // namespace

BigInteger BigInteger::FromUInt64(uint64_t value) { return Access::FromMpz(mpz_class(static_cast<unsigned long>(value))); }

BigInteger::BigInteger(double value) {
  if (!std::isfinite(value)) {
    Log::Error("BigInteger from the non-finite double {0}; using 0.", value);
    return;
  }
  // The bound is 2^63, the first double that does not fit int64. The comparison is strict because
  // casting 2^63 itself would be undefined; -2^63 takes the GMP route too and FromMpz stores it
  // inline.
  if (std::fabs(value) < 9223372036854775808.0)
    small_ = static_cast<int64_t>(value);
  else
    *this = Access::FromMpz(mpz_class(value));  // GMP truncates, and such doubles are whole anyway
}

bool BigInteger::TryParse(std::string_view text, BigInteger& result) {
  // Reset first, so result is 0 whenever false is returned.
  result = BigInteger();
  std::string_view digits = TrimmedSpaces(text);
  const bool negative = !digits.empty() && digits.front() == '-';
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
  if (digits.empty()) return false;
  for (char c : digits)
    if (c < '0' || c > '9') return false;
  // Eighteen digits stay below 10^18, so the loop cannot overflow int64. Longer text may still be
  // small, such as a number with many leading zeros, and FromMpz then stores it inline.
  if (digits.size() <= 18) {
    int64_t value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    result.small_ = negative ? -value : value;
    return true;
  }
  mpz_class value(std::string(digits), 10);
  if (negative) value = -value;
  result = Access::FromMpz(std::move(value));
  return true;
}

BigInteger BigInteger::Parse(std::string_view text) {
  BigInteger result;
  if (!TryParse(text, result)) Log::Error("BigInteger text '{0}' is not a decimal integer; using 0.", Excerpt(text));
  return result;
}

std::string BigInteger::ToString() const { return big_ ? big_->value.get_str(10) : std::to_string(small_); }

double BigInteger::ToDouble() const { return Rounded<double>(*this); }
float BigInteger::ToFloat() const { return Rounded<float>(*this); }

int64_t BigInteger::ToInt64Saturating() const {
  if (!big_) return small_;
  // A big value is outside int64 by the invariant, so its sign alone tells which end to return.
  return sgn(big_->value) < 0 ? INT64_MIN : INT64_MAX;
}

int32_t BigInteger::ToInt32Saturating() const {
  const int64_t value = ToInt64Saturating();
  if (value < INT32_MIN) return INT32_MIN;
  if (value > INT32_MAX) return INT32_MAX;
  return static_cast<int32_t>(value);
}

int BigInteger::Sign() const {
  if (big_) return sgn(big_->value);
  return (small_ > 0) - (small_ < 0);
}

BigInteger BigInteger::Abs(const BigInteger& value) { return value.Sign() < 0 ? -value : value; }

BigInteger BigInteger::Pow(const BigInteger& value, int exponent) {
  if (exponent < 0) {
    Log::Error("BigInteger power with the negative exponent {0}; using 0.", exponent);
    return BigInteger();
  }
  mpz_class scratch, result;
  // An exponent of 0 gives 1, also for a zero base.
  mpz_pow_ui(result.get_mpz_t(), Access::View(value, scratch).get_mpz_t(), static_cast<unsigned long>(exponent));
  return Access::FromMpz(std::move(result));
}

BigInteger BigInteger::operator-() const {
  // INT64_MIN has no int64 negation, so it goes through GMP and becomes the big value 2^63.
  // Negating that again comes back inline.
  if (!big_ && small_ != INT64_MIN) return BigInteger(-small_);
  mpz_class scratch;
  return Access::FromMpz(mpz_class(-Access::View(*this, scratch)));
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
  int64_t sum = 0;
  // The builtin reports overflow instead of wrapping, and only then is the sum recomputed in GMP.
  if (!a.big_ && !b.big_ && !__builtin_add_overflow(a.small_, b.small_, &sum)) return BigInteger(sum);
  return ViaGmp(a, b, [](mpz_class& r, const mpz_class& x, const mpz_class& y) { r = x + y; });
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
  int64_t difference = 0;
  if (!a.big_ && !b.big_ && !__builtin_sub_overflow(a.small_, b.small_, &difference)) return BigInteger(difference);
  return ViaGmp(a, b, [](mpz_class& r, const mpz_class& x, const mpz_class& y) { r = x - y; });
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
  int64_t product = 0;
  if (!a.big_ && !b.big_ && !__builtin_mul_overflow(a.small_, b.small_, &product)) return BigInteger(product);
  return ViaGmp(a, b, [](mpz_class& r, const mpz_class& x, const mpz_class& y) { r = x * y; });
}

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
  if (b.IsZero()) {
    Log::Error("BigInteger division of {0} by zero; using 0.", Excerpt(a.ToString()));
    return BigInteger();
  }
  // INT64_MIN / -1 is the one inline quotient that does not fit.
  if (!a.big_ && !b.big_ && !(a.small_ == INT64_MIN && b.small_ == -1)) return BigInteger(a.small_ / b.small_);
  return ViaGmp(a, b, [](mpz_class& r, const mpz_class& x, const mpz_class& y) {
    mpz_tdiv_q(r.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
  });
}

BigInteger operator%(const BigInteger& a, const BigInteger& b) {
  if (b.IsZero()) {
    Log::Error("BigInteger remainder of {0} by zero; using 0.", Excerpt(a.ToString()));
    return BigInteger();
  }
  // Any remainder by -1 is 0. It is answered directly because INT64_MIN % -1 overflows in hardware
  // division and is undefined in C++.
  if (!a.big_ && !b.big_) return b.small_ == -1 ? BigInteger() : BigInteger(a.small_ % b.small_);
  return ViaGmp(a, b, [](mpz_class& r, const mpz_class& x, const mpz_class& y) {
    // The truncating variant matches the inline % operator: -7 % 2 is -1 in both paths.
    mpz_tdiv_r(r.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
  });
}

bool operator==(const BigInteger& a, const BigInteger& b) {
  if (!a.big_ && !b.big_) return a.small_ == b.small_;
  if (!a.big_ || !b.big_) return false;  // one representation per value
  return cmp(a.big_->value, b.big_->value) == 0;
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
  if (!a.big_ && !b.big_) return a.small_ <=> b.small_;
  // A big value lies beyond every inline one, on the side of its sign.
  if (!b.big_) return a.Sign() <=> 0;
  // Only b is big here, so a positive b makes 0 <=> 1, which is less, and a negative b makes a the
  // greater one.
  if (!a.big_) return 0 <=> b.Sign();
  return cmp(a.big_->value, b.big_->value) <=> 0;
}

std::ostream& operator<<(std::ostream& out, const BigInteger& value) { return out << value.ToString(); }

}  // namespace Corvel::Platform
