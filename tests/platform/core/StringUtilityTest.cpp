/*
 * Covers the string helpers: splitting and joining, trimming, prefix and suffix tests, replacing,
 * and parsing of numbers and booleans. The parsers share one contract, that the whole text must
 * match and that a failure returns false and sets the output to zero or false. Tables of cases
 * drive the number parsers, with one row tried against both the narrow and the wide type, so that
 * their differing ranges show.
 */
#include "platform/core/StringUtility.h"

#include <gtest/gtest.h>

#include "tests/platform/ReadableParamName.h"

namespace Corvel::Platform {
namespace {

using Parts = std::vector<std::string>;

// A text with n separators gives n + 1 parts, even where they are empty. So ",a," gives three
// parts and an empty text gives one, and Join can restore the original.
TEST(StringUtilityTest, SplitKeepsEmptyParts) {
  EXPECT_EQ(StringUtility::Split("a,b,c", ','), (Parts{"a", "b", "c"}));
  EXPECT_EQ(StringUtility::Split("a,,b", ','), (Parts{"a", "", "b"}));
  EXPECT_EQ(StringUtility::Split(",a,", ','), (Parts{"", "a", ""}));
  EXPECT_EQ(StringUtility::Split("", ','), (Parts{""}));
  EXPECT_EQ(StringUtility::Split("abc", ','), (Parts{"abc"}));
  EXPECT_EQ(StringUtility::Split("1\t2\t", '\t'), (Parts{"1", "2", ""}));
}

TEST(StringUtilityTest, SplitByString) {
  EXPECT_EQ(StringUtility::Split("a::b::", "::"), (Parts{"a", "b", ""}));
  // The match is taken from the left: the first two colons separate, and the third belongs to the
  // next part.
  EXPECT_EQ(StringUtility::Split("a:::b", "::"), (Parts{"a", ":b"}));
  EXPECT_EQ(StringUtility::Split("a\r\nb", "\r\n"), (Parts{"a", "b"}));
  // An empty separator matches nowhere, so the text comes back whole.
  EXPECT_EQ(StringUtility::Split("abc", ""), (Parts{"abc"}));
  EXPECT_EQ(StringUtility::Join(StringUtility::Split("x|y||z", '|'), "|"), "x|y||z");
  EXPECT_EQ(StringUtility::Join({}, ","), "");
}

TEST(StringUtilityTest, TrimAndAffixes) {
  EXPECT_EQ(StringUtility::Trim(" \t a b \r\n"), "a b");
  EXPECT_EQ(StringUtility::Trim(" \t\r\n"), "");
  EXPECT_EQ(StringUtility::Trim(""), "");
  EXPECT_TRUE(StringUtility::StartsWith("Setting.Language", "Setting."));
  // The text is shorter than the prefix, so the comparison must not run past its end.
  EXPECT_FALSE(StringUtility::StartsWith("Set", "Setting"));
  EXPECT_TRUE(StringUtility::EndsWith("table.bytes", ".bytes"));
  EXPECT_TRUE(StringUtility::EndsWith("x", ""));
}

TEST(StringUtilityTest, ToLowerAndReplace) {
  // Just the ASCII letters change; bytes beyond ASCII stay as they are, so UTF-8 text is not
  // damaged.
  EXPECT_EQ(StringUtility::ToLower("MiXeD 123 \xC3\x89"), "mixed 123 \xC3\x89");
  // Matches do not overlap: the first two letters become "b" and the third is left over.
  EXPECT_EQ(StringUtility::Replace("aaa", "aa", "b"), "ba");
  // Inserted text is not searched again; otherwise replacing "." with ".." would find new dots
  // without end.
  EXPECT_EQ(StringUtility::Replace("a.b.c", ".", ".."), "a..b..c");
  EXPECT_EQ(StringUtility::Replace("abc", "", "x"), "abc");
  EXPECT_EQ(StringUtility::Replace("{0} and {0}", "{0}", "7"), "7 and 7");
  EXPECT_EQ(StringUtility::Replace("abc", "abc", ""), "");
}

// A row with ok false carries the value 0, which is also what the parser must leave in its output.
struct IntCase {
  const char* text;
  bool ok;
  int64_t value;
  friend void PrintTo(const IntCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }
};

class StringUtilityIntTest : public testing::TestWithParam<IntCase> {};

TEST_P(StringUtilityIntTest, ParsesWholeDecimalIntegers) {
  const auto [text, ok, expected] = GetParam();
  // Starting at 99 reveals a failing parser that leaves its output untouched, since 0 is expected
  // then.
  int64_t wide = 99;
  EXPECT_EQ(StringUtility::TryParseInt64(text, wide), ok) << text;
  EXPECT_EQ(wide, ok ? expected : 0) << text;
  // "2147483648" parses as 64 bits but is one too large for an int, so there TryParseInt must fail
  // and give 0.
  const bool fitsInt = expected >= INT32_MIN && expected <= INT32_MAX;
  int narrow = 99;
  EXPECT_EQ(StringUtility::TryParseInt(text, narrow), ok && fitsInt) << text;
  EXPECT_EQ(narrow, ok && fitsInt ? expected : 0) << text;
}

// The rows include the ends of both types and one step beyond: 9223372036854775807 is accepted,
// and adding 1 makes it fail instead of wrapping. Spaces, fractions, exponents, hex prefixes and
// lone signs are refused because the whole text must be decimal digits with at most one sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, StringUtilityIntTest,
    testing::Values(IntCase{"42", true, 42}, IntCase{"-7", true, -7}, IntCase{"+7", true, 7},
                    IntCase{"007", true, 7}, IntCase{"2147483647", true, 2147483647},
                    IntCase{"-2147483648", true, -2147483648LL}, IntCase{"2147483648", true, 2147483648LL},
                    IntCase{"9223372036854775807", true, INT64_MAX}, IntCase{"9223372036854775808", false, 0},
                    IntCase{"", false, 0}, IntCase{" 1", false, 0}, IntCase{"1 ", false, 0},
                    IntCase{"1.0", false, 0}, IntCase{"0x10", false, 0}, IntCase{"+-1", false, 0},
                    IntCase{"+", false, 0}, IntCase{"-", false, 0}, IntCase{"1e3", false, 0},
                    IntCase{"abc", false, 0}),
    Testing::ReadableParamName<IntCase>);

struct FloatCase {
  const char* text;
  bool ok;
  double value;
  friend void PrintTo(const FloatCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }
};

class StringUtilityFloatTest : public testing::TestWithParam<FloatCase> {};

TEST_P(StringUtilityFloatTest, ParsesInvariantDecimals) {
  const auto [text, ok, expected] = GetParam();
  float single = 99;
  EXPECT_EQ(StringUtility::TryParseFloat(text, single), ok) << text;
  // The expected double is rounded to float first, since 0.1 has different nearest values in the
  // two types.
  EXPECT_EQ(single, ok ? static_cast<float>(expected) : 0.0f) << text;
  double wide = 99;
  EXPECT_EQ(StringUtility::TryParseDouble(text, wide), ok) << text;
  EXPECT_EQ(wide, ok ? expected : 0.0) << text;
}

// Some forms that C's strtod accepts are refused here: "inf", "nan", hexadecimal and leading
// spaces. A comma is no decimal point whatever the locale, and 1e999 fails because it is beyond
// the range of double.
INSTANTIATE_TEST_SUITE_P(
    Cases, StringUtilityFloatTest,
    testing::Values(FloatCase{"1.5", true, 1.5}, FloatCase{"-0.25", true, -0.25}, FloatCase{".5", true, 0.5},
                    FloatCase{"5.", true, 5.0}, FloatCase{"1e3", true, 1000.0}, FloatCase{"+2.5", true, 2.5},
                    FloatCase{"0.1", true, 0.1}, FloatCase{"3", true, 3.0}, FloatCase{"1,5", false, 0},
                    FloatCase{"inf", false, 0}, FloatCase{"nan", false, 0}, FloatCase{"1e999", false, 0},
                    FloatCase{"", false, 0}, FloatCase{" 1", false, 0}, FloatCase{"1f", false, 0},
                    FloatCase{".", false, 0}, FloatCase{"0x1p3", false, 0}),
    Testing::ReadableParamName<FloatCase>);

TEST(StringUtilityTest, FloatOutOfSingleRangeIsRejectedOnlyForFloat) {
  float single = 1;
  double wide = 1;
  // The largest float is about 3.4e38, so 1e39 overflows it while a double still holds it.
  EXPECT_FALSE(StringUtility::TryParseFloat("1e39", single));
  EXPECT_TRUE(StringUtility::TryParseDouble("1e39", wide));
  EXPECT_EQ(wide, 1e39);
}

TEST(StringUtilityTest, ParsesBooleansInAnyCase) {
  for (auto [text, expected] : {std::pair{"true", true}, {"True", true}, {"TRUE", true}, {"false", false},
                                {"False", false}}) {
    // Starting from the opposite value shows that the parser really wrote the result.
    bool value = !expected;
    EXPECT_TRUE(StringUtility::TryParseBool(text, value)) << text;
    EXPECT_EQ(value, expected) << text;
  }
  for (const char* text : {"1", "0", "yes", "", " true", "truee"}) {
    // Starting from true shows that a failed parse resets the output to false.
    bool value = true;
    EXPECT_FALSE(StringUtility::TryParseBool(text, value)) << text;
    EXPECT_FALSE(value) << text;
  }
}

}  // namespace
}  // namespace Corvel::Platform
