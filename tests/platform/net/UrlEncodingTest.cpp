#include "platform/net/UrlEncoding.h"

#include <gtest/gtest.h>

namespace Corvel::Platform::Net {
namespace {

struct EscapeCase {
  std::string plain;
  std::string escaped;
};

TEST(UrlEncodingTest, EscapesEverythingButUnreservedAndReadsItBack) {
  const EscapeCase cases[] = {
      {"abcXYZ019-._~", "abcXYZ019-._~"},
      {"a&b=c", "a%26b%3Dc"},
      {"one two", "one%20two"},
      {"100%+?/#", "100%25%2B%3F%2F%23"},
      {"\xC3\xA9", "%C3%A9"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UrlEncoding::Escape(c.plain), c.escaped) << c.plain;
    EXPECT_EQ(UrlEncoding::Unescape(c.escaped), c.plain) << c.escaped;
  }
}

TEST(UrlEncodingTest, BrokenEscapesAreKeptAsWritten) {
  EXPECT_EQ(UrlEncoding::Unescape("%"), "%");
  EXPECT_EQ(UrlEncoding::Unescape("a%2"), "a%2");
  EXPECT_EQ(UrlEncoding::Unescape("%zz"), "%zz");
  EXPECT_EQ(UrlEncoding::Unescape("a+b"), "a b");
}

TEST(UrlEncodingTest, QueryPairsKeepTheirOrderAndDecode) {
  auto pairs = UrlEncoding::ParseQuery("z=1&a=x%26y%3Dz&flag&&b=");
  ASSERT_EQ(pairs.size(), 4u);
  EXPECT_EQ(pairs[0], (std::pair<std::string, std::string>{"z", "1"}));
  EXPECT_EQ(pairs[1], (std::pair<std::string, std::string>{"a", "x&y=z"}));
  EXPECT_EQ(pairs[2], (std::pair<std::string, std::string>{"flag", ""}));
  EXPECT_EQ(pairs[3], (std::pair<std::string, std::string>{"b", ""}));
}

TEST(UrlEncodingTest, LoggableAddressDropsQueryAndFragment) {
  EXPECT_EQ(UrlEncoding::WithoutQuery("https://h.test/p/q?secret=1&b=2"), "https://h.test/p/q");
  EXPECT_EQ(UrlEncoding::WithoutQuery("https://h.test/p#frag"), "https://h.test/p");
  EXPECT_EQ(UrlEncoding::WithoutQuery("https://h.test/p"), "https://h.test/p");
}

}  // namespace
}  // namespace Corvel::Platform::Net
