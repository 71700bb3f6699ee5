/*
 * Checks the number-to-text helpers by running tables of values through them and comparing the
 * exact strings. Three families are covered: integer counters with upper-case suffixes, BigInteger
 * amounts with lower-case ones, and BIorF values that hold either a float or a big number. The
 * cases pin where each family rounds and where it cuts digits off, so a change to shared
 * formatting shows up as a changed text.
 */
#include "shell/util/IntStringUtility.h"

#include <gtest/gtest.h>

namespace Corvel {
namespace {

using Platform::BigInteger;

TEST(IntStringUtility, CountTexts) {
  struct Case {
    long long n;
    const char* text;
  };
  // The suffix is picked before rounding: 999999 is 999.999K, which rounds to 1000K and does not
  // move on to 1M. Negative counts are not shortened, so -5000 keeps its digits.
  const Case intToString[] = {{999, "999"},         {1000, "1K"},          {1240, "1.24K"},   {1234567, "1.23M"},
                              {2500000000LL, "2.5B"}, {-5000, "-5000"},      {999999, "1000K"}};
  for (const auto& c : intToString) EXPECT_EQ(IntStringUtility::IntToString(c.n), c.text) << c.n;
  EXPECT_EQ(IntStringUtility::IntToString2(1240), "1.2K");
  // This variant and longToUniform cut down to the leading unit instead of rounding, so 1999 gives
  // 1K and 1000, not 2K.
  EXPECT_EQ(IntStringUtility::IntToString3(1999), "1K");
  EXPECT_EQ(IntStringUtility::longToUniform(1999), 1000);
  EXPECT_EQ(IntStringUtility::longToUniform(3500000000LL), 3000000000LL);
  EXPECT_EQ(IntStringUtility::longToUniform(42), 42);
}

TEST(IntStringUtility, BigNumberTexts) {
  struct Case {
    BigInteger n;
    const char* three;
    const char* twoDecimals;
  };
  // Big numbers are cut, not rounded: 12345 is 12.345k and reads 12.34k, and 123456 reads 123.45k.
  // The first text keeps three digits in all, the second keeps two decimals.
  const Case cases[] = {
      {BigInteger(999), "999", "999"},
      {BigInteger(1000), "1.00k", "1.00k"},
      {BigInteger(1234), "1.23k", "1.23k"},
      {BigInteger(12345), "12.3k", "12.34k"},
      {BigInteger(123456), "123k", "123.45k"},
      {BigInteger(1234567), "1.23m", "1.23m"},
      {BigInteger::Pow(BigInteger(10), 12), "1.00t", "1.00t"},
      {BigInteger::Pow(BigInteger(10), 15), "1.00A", "1.00A"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IntStringUtility::BigIntegerToString3(c.n), c.three) << c.n;
    EXPECT_EQ(IntStringUtility::BigIntegerToString02(c.n), c.twoDecimals) << c.n;
  }
  // A negative amount is its magnitude's text behind a minus, never digits fewer.
  const Case negatives[] = {
      {BigInteger(-7), "-7", "-7"},
      {BigInteger(-123), "-123", "-123"},
      {BigInteger(-1234), "-1.23k", "-1.23k"},
      {BigInteger(-123456), "-123k", "-123.45k"},
      {-BigInteger::Pow(BigInteger(10), 15), "-1.00A", "-1.00A"},
  };
  for (const auto& c : negatives) {
    EXPECT_EQ(IntStringUtility::BigIntegerToString3(c.n), c.three) << c.n;
    EXPECT_EQ(IntStringUtility::BigIntegerToString02(c.n), c.twoDecimals) << c.n;
  }
  // Beyond the suffix table the last suffix carries the extra digits.
  EXPECT_EQ(IntStringUtility::BigIntegerToString3(BigInteger::Pow(BigInteger(10), 93)), "1000Z");
}

TEST(IntStringUtility, AmountTexts) {
  struct Case {
    BIorF v;
    const char* text;
    const char* whole;
  };
  // The float decides the decimals by its size: 5.678 keeps two, 56.78 one, 567.8 none. 999.7
  // rounds to 1000 and still gets no suffix, while the integer 1234 takes the big-number path. In
  // the whole-number text 0.4 becomes 1, so a small amount does not read as zero.
  const Case cases[] = {
      {BIorF(5.678f), "5.68", "6"},   {BIorF(56.78f), "56.8", "57"}, {BIorF(567.8f), "568", "568"},
      {BIorF(999.7f), "1000", "1000"}, {BIorF(1234), "1.23k", "1.23k"}, {BIorF(0.4f), "0.4", "1"},
      {BIorF(0), "0", "0"},            {BIorF(2.6f), "2.6", "3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IntStringUtility::BIorFToString3(c.v), c.text) << c.v.f;
    EXPECT_EQ(IntStringUtility::BIorFToString3WithoutFloat(c.v), c.whole) << c.v.f;
  }
}

// The rounding rule of the "0.##", "0.#" and "0" texts: the float's 7-significant-digit text is
// rounded half away from zero, so a value that reads as a midpoint rounds up in magnitude.
TEST(IntStringUtility, MidpointsRoundHalfAwayFromZeroOnTheShownDigits) {
  struct Case {
    float value;
    int decimals;
    const char* text;
  };
  // 2.675f is stored slightly below 2.675, so rounding the binary value would give 2.67; going
  // through the seven-digit text gives 2.68. Trailing zeros are dropped (9.95 to one decimal is
  // 10), and -0.004 reads 0 without a minus.
  const Case cases[] = {
      {2.5f, 0, "3"},        {3.5f, 0, "4"},        {0.5f, 0, "1"},       {-2.5f, 0, "-3"},
      {2.675f, 2, "2.68"},   {1.005f, 2, "1.01"},   {0.125f, 2, "0.13"},  {-2.675f, 2, "-2.68"},
      {0.25f, 1, "0.3"},     {9.95f, 1, "10"},      {99.995f, 2, "100"},  {2.674f, 2, "2.67"},
      {0.004f, 2, "0"},      {-0.004f, 2, "0"},     {0.005f, 2, "0.01"},  {1.1f, 2, "1.1"},
      {1234567.0f, 0, "1234567"}, {9.2e9f, 2, "9200000000"}, {0.0f, 2, "0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IntStringUtility::FormatDecimals(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
  // The same rule through the counters.
  EXPECT_EQ(IntStringUtility::IntToString(1005), "1.01K");
  EXPECT_EQ(IntStringUtility::IntToString(2675), "2.68K");
  EXPECT_EQ(IntStringUtility::IntToString2(1250), "1.3K");
  EXPECT_EQ(IntStringUtility::BIorFToString3(BIorF(2.675f)), "2.68");
  EXPECT_EQ(IntStringUtility::BIorFToString3WithoutFloat(BIorF(2.5f)), "3");
}

}  // namespace
}  // namespace Corvel
