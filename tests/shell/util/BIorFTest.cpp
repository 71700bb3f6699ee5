/*
 * Checks arithmetic, scaling, conversion and text of a number that has a float and a big integer
 * part. The cases sit where the two parts differ: integers a float can not hold, results past the
 * largest float, and fractions. Input without a usable result is expected to log an error and give
 * zero. The tests share no state and can run in any order.
 */
#include "shell/util/BIorF.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Log.h"

namespace Corvel {
namespace {

using Platform::BigInteger;

TEST(BIorF, ConstructorsKeepBothParts) {
  BIorF seven = BIorF(3) + BIorF(4);
  EXPECT_EQ(seven.f, 7.0f);
  EXPECT_EQ(seven.bi, BigInteger(7));

  // 16777217 is 2^24 + 1, the first whole number a float can not hold. The constructor keeps it
  // exactly in one part and rounded in the other, and the sum below comes out as the rounded
  // value.
  BIorF big(16777217);
  EXPECT_EQ(big.bi, BigInteger(16777217));
  EXPECT_EQ(big.f, 16777216.0f);
  EXPECT_EQ((big + BIorF(0)).bi, BigInteger(16777216));

  BIorF fraction(-2.75f);
  // Cut towards zero: -2.75 gives -2, not -3.
  EXPECT_EQ(fraction.bi, BigInteger(-2));

  BIorF neg = -BIorF(5);
  EXPECT_EQ(neg.bi, BigInteger(-5));
  EXPECT_EQ(neg.f, -5.0f);
}

TEST(BIorF, OverflowSwitchesToBigIntegers) {
  // Just below the largest float, about 3.4e38, so doubling it overflows to infinity.
  BIorF a(3.0e38f);
  BIorF sum = a + a;
  EXPECT_TRUE(std::isinf(sum.f));
  EXPECT_EQ(sum.bi, a.bi + a.bi);

  BIorF product = a * BIorF(2.0f);
  EXPECT_EQ(product.bi, a.bi * BigInteger(2));

  // The operand of larger magnitude keeps its big part, whichever side it stands on.
  BIorF flipped = BIorF(2.0f) * a;
  EXPECT_EQ(flipped.bi, a.bi * BigInteger(2));
  BIorF negative = BIorF(-3.0e38f) * BIorF(4.0f);
  EXPECT_EQ(negative.bi, BIorF(-3.0e38f).bi * BigInteger(4));

  BIorF huge(BigInteger::Pow(BigInteger(10), 39));
  EXPECT_TRUE(std::isinf(huge.f));
  BIorF q = huge / a;
  // 10^39 / 3e38 is 3.33333..., but the expected value stops after four decimals; the full
  // fraction would fail this comparison.
  EXPECT_FLOAT_EQ(q.f, 3.3333f);
  BIorF one = huge / huge;
  EXPECT_FLOAT_EQ(one.f, 1.0f);
  BIorF whole = (huge * huge) / a;
  EXPECT_TRUE(whole.bi > BigInteger(10000000));
}

TEST(BIorF, FactorIsExactDecimalScaling) {
  struct Case {
    float value;
    long long factor;
  };
  // Factor() gives the value times 10000 and drops further decimals: 0.33333 becomes 3333. 0.57
  // must give 5700 although its float lies slightly below 0.57. 214748.3647 counts as 214748.4,
  // seven significant digits.
  const Case cases[] = {{1.5f, 15000}, {0.33333f, 3333}, {0.57f, 5700}, {2.0f, 20000}, {-1.25f, -12500},
                        {214748.3647f, 2147484000}, {1.0e6f, 10000000000LL}};
  for (const auto& c : cases) EXPECT_EQ(BIorF::Factor(c.value), BigInteger(c.factor)) << c.value;
}

TEST(BIorF, BadInputIsLoggedWithADefinedResult) {
  Platform::LogCapture log;
  BIorF nan(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(nan.f, 0.0f);
  EXPECT_TRUE(nan.bi.IsZero());
  BIorF byZero = BIorF(5) / BIorF(0);
  EXPECT_TRUE(byZero.bi.IsZero());
  BIorF huge(BigInteger::Pow(BigInteger(10), 40));
  EXPECT_TRUE((huge / BIorF(0.5f)).bi.IsZero());  // whole part of the divisor is zero
  // One error each for the NaN, the zero divisor and the divisor 0.5. The division below comes
  // after this count.
  EXPECT_EQ(log.Count(Platform::LogLevel::Error), 3);
  // A tiny divisor whose float quotient overflows moves to the big part instead of failing.
  BIorF tiny = BIorF(1.0e30f) / BIorF(1.0e-20f);
  EXPECT_TRUE(tiny.bi > BigInteger::Pow(BigInteger(10), 49));
  // Conversions saturate.
  EXPECT_EQ(static_cast<int>(huge), std::numeric_limits<int>::max());
  EXPECT_EQ(static_cast<std::int64_t>(-huge), std::numeric_limits<std::int64_t>::min());
}

TEST(BIorF, Text) {
  struct Case {
    BIorF value;
    const char* text;
  };
  const Case cases[] = {
      {BIorF(1000000), "1000000"}, {BIorF(1000001), "1000001"}, {BIorF(2.5f), "2.5"},
      {BIorF(0.1f), "0.1"},        {BIorF(-7), "-7"},           {BIorF(BigInteger::Pow(BigInteger(10), 20)), "100000000000000000000"},
      {BIorF(1.0e-5f), "1E-05"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.ToString(), c.text);
}

}  // namespace
}  // namespace Corvel
