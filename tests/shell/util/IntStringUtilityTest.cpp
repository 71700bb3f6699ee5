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
  const Case intToString[] = {{999, "999"},         {1000, "1K"},          {1240, "1.24K"},   {1234567, "1.23M"},
                              {2500000000LL, "2.5B"}, {-5000, "-5000"},      {999999, "1000K"}};
  for (const auto& c : intToString) EXPECT_EQ(IntStringUtility::IntToString(c.n), c.text) << c.n;
  EXPECT_EQ(IntStringUtility::IntToString2(1240), "1.2K");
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
  // Beyond the suffix table the last suffix carries the extra digits.
  EXPECT_EQ(IntStringUtility::BigIntegerToString3(BigInteger::Pow(BigInteger(10), 93)), "1000Z");
}

TEST(IntStringUtility, AmountTexts) {
  struct Case {
    BIorF v;
    const char* text;
    const char* whole;
  };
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

}  // namespace
}  // namespace Corvel
