/*
 * Checks arbitrary-size integer arithmetic, ordering, parsing, floating-point conversion and
 * saturation, mostly around the edges of int64, uint64, float and double. Operands come from
 * decimal text through Big or from powers of two through TwoTo, so they can lie outside the
 * built-in types. Two parameterised suites cover arithmetic and rounding to double, and plain
 * tests cover the rest. Where bad input should be reported, a LogCapture is created before the
 * calls and its error count is compared afterwards.
 */
#include "platform/core/BigInteger.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "platform/core/Log.h"
#include "tests/platform/ReadableParamName.h"

namespace Corvel::Platform {
namespace {

// A parse failure is recorded but does not stop the test, so the caller goes on with whatever
// TryParse left in value.
BigInteger Big(const char* text) {
  BigInteger value;
  EXPECT_TRUE(BigInteger::TryParse(text, value)) << text;
  return value;
}

BigInteger TwoTo(int exponent) { return BigInteger::Pow(2, exponent); }

// Operands and result are kept as text because several do not fit a built-in integer. The test
// parses them when it runs.
struct ArithmeticCase {
  const char* a;
  char operation;
  const char* b;
  const char* expected;
  friend void PrintTo(const ArithmeticCase& c, std::ostream* out) { *out << c.a << ' ' << c.operation << ' ' << c.b; }
};

class BigIntegerArithmeticTest : public testing::TestWithParam<ArithmeticCase> {};

// "<index>_2_Plus_3", "<index>_Minus7_Over_2": the operator and signs spelled out.
std::string ArithmeticCaseName(const testing::TestParamInfo<ArithmeticCase>& info) {
  // A minus sign is not allowed in a test name, so it is turned into a word: -7 starts with Minus.
  // The index in front keeps names unique even if two operands fold to the same text.
  auto operand = [](const char* n) { return std::string(n[0] == '-' ? "Minus" : "") + Testing::FoldToIdentifier(n, 20); };
  const char* word = "";
  switch (info.param.operation) {
    case '+': word = "Plus"; break;
    case '-': word = "Minus"; break;
    case '*': word = "Times"; break;
    case '/': word = "Over"; break;
    case '%': word = "Mod"; break;
  }
  return std::to_string(info.index) + "_" + operand(info.param.a) + "_" + word + "_" + operand(info.param.b);
}

TEST_P(BigIntegerArithmeticTest, Computes) {
  const auto [a, operation, b, expected] = GetParam();
  BigInteger result;
  switch (operation) {
    case '+': result = Big(a) + Big(b); break;
    case '-': result = Big(a) - Big(b); break;
    case '*': result = Big(a) * Big(b); break;
    case '/': result = Big(a) / Big(b); break;
    case '%': result = Big(a) % Big(b); break;
  }
  // ToString yields a std::string, so this compares characters, not pointers. It pins the exact
  // digits, with no leading zeros or stray sign.
  EXPECT_EQ(result.ToString(), expected);
  // The result equals the same number parsed afresh, whichever way it is stored.
  EXPECT_EQ(result, Big(expected));
}

// Division truncates toward zero and the remainder takes the sign of the dividend: -7 / 2 is -3,
// and -7 - (-3 * 2) leaves -1. Dividing -2^63 by -1 gives 2^63, one more than int64 can hold, so
// the result has to widen. The subtraction that ends in 1 goes the other way, from beyond 64 bits
// down to a small value.
INSTANTIATE_TEST_SUITE_P(
    Cases, BigIntegerArithmeticTest,
    testing::Values(
        ArithmeticCase{"2", '+', "3", "5"}, ArithmeticCase{"9223372036854775807", '+', "1", "9223372036854775808"},
        ArithmeticCase{"-9223372036854775808", '-', "1", "-9223372036854775809"},
        ArithmeticCase{"-9223372036854775808", '*', "-1", "9223372036854775808"},
        ArithmeticCase{"-9223372036854775808", '/', "-1", "9223372036854775808"},
        ArithmeticCase{"-9223372036854775808", '%', "-1", "0"},
        ArithmeticCase{"4294967296", '*', "4294967296", "18446744073709551616"},
        ArithmeticCase{"18446744073709551616", '-', "18446744073709551615", "1"},
        ArithmeticCase{"-7", '/', "2", "-3"}, ArithmeticCase{"-7", '%', "2", "-1"},
        ArithmeticCase{"7", '%', "-2", "1"}, ArithmeticCase{"7", '/', "-2", "-3"},
        ArithmeticCase{"-100000000000000000000", '/', "7", "-14285714285714285714"},
        ArithmeticCase{"-100000000000000000000", '%', "7", "-2"},
        ArithmeticCase{"123456789012345678901234567890", '*', "987654321098765432109876543210",
                       "121932631137021795226185032733622923332237463801111263526900"},
        ArithmeticCase{"121932631137021795226185032733622923332237463801111263526900", '/',
                       "987654321098765432109876543210", "123456789012345678901234567890"},
        ArithmeticCase{"5", '/', "100000000000000000000", "0"},
        ArithmeticCase{"5", '%', "100000000000000000000", "5"}),
    ArithmeticCaseName);

TEST(BigIntegerTest, OrderingIsConsistentAcrossRepresentations) {
  // The list must stay strictly ascending, because positions serve as the expected answer. It
  // places -2^63 - 1 beside INT64_MIN and 2^63 beside INT64_MAX, where a value stops fitting in
  // int64.
  const std::vector<BigInteger> ascending = {-TwoTo(100), Big("-9223372036854775809"), INT64_MIN, -1, 0, 1,
                                             INT64_MAX,   Big("9223372036854775808"),  TwoTo(64),  TwoTo(100)};
  for (size_t i = 0; i < ascending.size(); ++i) {
    for (size_t j = 0; j < ascending.size(); ++j) {
      // Comparing indices covers both argument orders and each value against itself, so an
      // asymmetric comparison would fail here.
      EXPECT_EQ(ascending[i] <=> ascending[j], i <=> j) << ascending[i] << " vs " << ascending[j];
      EXPECT_EQ(ascending[i] == ascending[j], i == j);
    }
  }
}

TEST(BigIntegerTest, ComparesWithPlainIntegers) {
  const BigInteger five = 5;
  EXPECT_TRUE(five == 5);
  EXPECT_TRUE(5 == five);
  EXPECT_TRUE(five < int64_t{6});
  EXPECT_TRUE(int64_t{4} < five);
  EXPECT_TRUE(TwoTo(70) > INT64_MAX);
  EXPECT_TRUE(-TwoTo(70) < INT64_MIN);
  // The unsigned maximum must stay 2^64 - 1. Going through int64 would turn it into -1.
  EXPECT_TRUE(BigInteger(uint64_t{UINT64_MAX}) == Big("18446744073709551615"));
}

TEST(BigIntegerTest, ParsesDecimalTextOnly) {
  EXPECT_EQ(Big("0"), 0);
  EXPECT_EQ(Big("-0"), 0);
  EXPECT_EQ(Big("+12"), 12);
  EXPECT_EQ(Big("  42\t"), 42);
  EXPECT_EQ(Big("000123"), 123);
  EXPECT_EQ(Big("-123456789012345678901234567890").ToString(), "-123456789012345678901234567890");
  // Signs without digits, double signs, exponents, hex prefixes, inner spaces and fractions are
  // refused. The last entry is a full-width digit, so digits outside ASCII do not count either.
  for (const char* bad : {"", " ", "-", "+", "1e5", "12a", "0x10", "1 2", "--1", "+-1", "1.0", "１"}) {
    // Starting from 7 makes the IsZero check meaningful: a failed parse has to overwrite the
    // output with zero.
    BigInteger value = 7;
    EXPECT_FALSE(BigInteger::TryParse(bad, value)) << bad;
    EXPECT_TRUE(value.IsZero()) << bad;
  }
  LogCapture log;
  EXPECT_EQ(BigInteger::Parse("12 monkeys"), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "12 monkeys"));
}

TEST(BigIntegerTest, FromDoubleTruncatesTowardZero) {
  EXPECT_EQ(BigInteger(1.9), 1);
  EXPECT_EQ(BigInteger(-1.9), -1);
  EXPECT_EQ(BigInteger(-0.5), 0);
  EXPECT_EQ(BigInteger(1e20).ToString(), "100000000000000000000");
  // -2^63 is exact as a double and still fits int64, while the 2^63 on the next line is one past
  // INT64_MAX and needs the wide form.
  EXPECT_EQ(BigInteger(-9223372036854775808.0), INT64_MIN);
  EXPECT_EQ(BigInteger(9223372036854775808.0).ToString(), "9223372036854775808");
  // DBL_MAX has 53 one bits, the top one worth 2^1023, which equals 2^1024 - 2^971.
  EXPECT_EQ(BigInteger(DBL_MAX), TwoTo(1024) - TwoTo(1024 - 53));
  LogCapture log;
  EXPECT_EQ(BigInteger(std::nan("")), 0);
  EXPECT_EQ(BigInteger(-INFINITY), 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

struct RoundingCase {
  BigInteger value;
  double expected;
  // Long values are cut to their leading digits so test names stay readable.
  friend void PrintTo(const RoundingCase& c, std::ostream* out) {
    // Up to 24 digits are printed whole. The cases near 2^80 have 25 digits and share their first
    // twelve, so they print alike as 120892581961... (25 digits).
    const std::string digits = c.value.ToString();
    if (digits.size() <= 24) {
      *out << digits;
    } else {
      *out << digits.substr(0, 12) << "... (" << digits.size() << " digits)";
    }
  }
};

class BigIntegerToDoubleTest : public testing::TestWithParam<RoundingCase> {};

TEST_P(BigIntegerToDoubleTest, RoundsToNearestEven) {
  EXPECT_EQ(GetParam().value.ToDouble(), GetParam().expected) << GetParam().value;
  // Rounding must be symmetric: the negated value has to give the negated double. For zero this
  // still passes because -0.0 equals 0.0.
  EXPECT_EQ((-GetParam().value).ToDouble(), -GetParam().expected) << GetParam().value;
}

// Doubles from 2^80 up to 2^81 lie 2^28 apart, so adding 2^27 lands exactly halfway and ties down
// to the even neighbour. One more unit breaks the tie upward, which shows that even the lowest bit
// counts. Adding 2^28 + 2^27 is a tie as well, but there the even neighbour is above, at 2^80 +
// 2^29.
INSTANTIATE_TEST_SUITE_P(
    Cases, BigIntegerToDoubleTest,
    testing::Values(RoundingCase{TwoTo(53) + 1, 9007199254740992.0},  // tie, down to even
                    RoundingCase{TwoTo(53) + 3, 9007199254740996.0},  // tie, up to even
                    RoundingCase{TwoTo(80) + TwoTo(27), std::ldexp(1.0, 80)},
                    RoundingCase{TwoTo(80) + TwoTo(27) + 1, std::ldexp(1.0, 80) + std::ldexp(1.0, 28)},
                    RoundingCase{TwoTo(80) + TwoTo(28) + TwoTo(27), std::ldexp(1.0, 80) + std::ldexp(1.0, 29)},
                    RoundingCase{TwoTo(1024) - TwoTo(1024 - 53), DBL_MAX},
                    RoundingCase{TwoTo(1024) - TwoTo(1024 - 54), INFINITY},  // tie rounds past the largest
                    RoundingCase{TwoTo(2000), INFINITY}, RoundingCase{0, 0.0}, RoundingCase{12345, 12345.0}),
    Testing::ReadableParamName<RoundingCase>);

TEST(BigIntegerTest, ToFloatRoundsOnceNotThroughDouble) {
  // Through a double both would lose the final 1 and then tie down to 2^60 (or 2^100).
  EXPECT_EQ((TwoTo(60) + TwoTo(36) + 1).ToFloat(), std::ldexp(1.0f, 60) + std::ldexp(1.0f, 37));
  EXPECT_EQ((TwoTo(100) + TwoTo(76) + 1).ToFloat(), std::ldexp(1.0f, 100) + std::ldexp(1.0f, 77));
  // Above 2^24 floats are 2 apart. 16777217 ties down to 16777216, and 16777219 lies between
  // 16777218 and 16777220 and ties up to the latter, whose last mantissa bit is even.
  EXPECT_EQ(BigInteger(16777217).ToFloat(), 16777216.0f);
  EXPECT_EQ(BigInteger(16777219).ToFloat(), 16777220.0f);
  EXPECT_EQ(TwoTo(128).ToFloat(), INFINITY);
  EXPECT_EQ((-TwoTo(128)).ToFloat(), -INFINITY);
  // FLT_MAX is 2^128 - 2^104, that is 24 one bits, so it must convert exactly and not overflow.
  EXPECT_EQ((TwoTo(128) - TwoTo(104)).ToFloat(), FLT_MAX);
}

TEST(BigIntegerTest, SaturatingConversions) {
  EXPECT_EQ(TwoTo(63).ToInt64Saturating(), INT64_MAX);
  EXPECT_EQ((-TwoTo(63) - 1).ToInt64Saturating(), INT64_MIN);
  EXPECT_EQ(BigInteger(INT64_MIN).ToInt64Saturating(), INT64_MIN);
  // Keeping just the low 32 bits of 3,000,000,000 would give -1,294,967,296. Saturation has to
  // give the nearest limit instead.
  EXPECT_EQ(BigInteger(3'000'000'000LL).ToInt32Saturating(), INT32_MAX);
  EXPECT_EQ(BigInteger(-3'000'000'000LL).ToInt32Saturating(), INT32_MIN);
  EXPECT_EQ(TwoTo(100).ToInt32Saturating(), INT32_MAX);
  EXPECT_EQ(BigInteger(-5).ToInt32Saturating(), -5);
}

TEST(BigIntegerTest, DivisionByZeroIsLoggedAndGivesZero) {
  LogCapture log;
  EXPECT_EQ(BigInteger(5) / 0, 0);
  EXPECT_EQ(TwoTo(100) % 0, 0);
  // A non-zero start proves that the compound form stores the zero result. It also supplies the
  // third error counted below.
  BigInteger value = 9;
  value /= BigInteger();
  EXPECT_EQ(value, 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST(BigIntegerTest, PowAbsSign) {
  EXPECT_EQ(BigInteger::Pow(10, 30).ToString(), "1000000000000000000000000000000");
  EXPECT_EQ(BigInteger::Pow(-2, 3), -8);
  EXPECT_EQ(BigInteger::Pow(0, 0), 1);
  // The magnitude of INT64_MIN is 2^63, which int64 cannot hold, so Abs and unary minus must widen
  // before they negate.
  EXPECT_EQ(BigInteger::Abs(INT64_MIN).ToString(), "9223372036854775808");
  EXPECT_EQ(BigInteger::Abs(-TwoTo(70)), TwoTo(70));
  EXPECT_EQ((-BigInteger(INT64_MIN)).ToString(), "9223372036854775808");
  EXPECT_EQ(TwoTo(70).Sign(), 1);
  EXPECT_EQ((-TwoTo(70)).Sign(), -1);
  EXPECT_EQ(BigInteger(-3).Sign(), -1);
  EXPECT_EQ(BigInteger().Sign(), 0);
  // When large values cancel, the result must be recognised as zero and not remain a wide number
  // with empty high digits.
  EXPECT_TRUE((TwoTo(70) - TwoTo(70)).IsZero());
  LogCapture log;
  EXPECT_EQ(BigInteger::Pow(2, -1), 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(BigIntegerTest, CopiesAreIndependentValues) {
  const BigInteger original = TwoTo(100);
  BigInteger copy = original;
  // Both changes go to the copy. Storage shared with the original would show up as a changed 2^100
  // below, and the difference must be exactly 2.
  copy += 1;
  ++copy;
  EXPECT_EQ(original, TwoTo(100));
  EXPECT_EQ(copy - original, 2);
  BigInteger moved = std::move(copy);
  EXPECT_EQ(moved, TwoTo(100) + 2);
  --moved;
  EXPECT_EQ(moved, TwoTo(100) + 1);
}

TEST(BigIntegerTest, PrintsThroughFmt) {
  EXPECT_EQ(fmt::format("{0} coins", TwoTo(70)), "1180591620717411303424 coins");
  EXPECT_EQ(fmt::format("{0}", BigInteger(-42)), "-42");
}

}  // namespace
}  // namespace Corvel::Platform
