/*
 * Compares the text JsonWriter produces with what nlohmann's dump gives for the same value, so the
 * library serves as the reference for layout, numbers and escapes. Whole values go through Value,
 * while the last test builds a document call by call and splices in text from a second writer.
 * IsUtf8 is checked on its own against sequences at the edges of what UTF-8 allows.
 */
#include "platform/core/JsonWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Corvel::Platform {
namespace {

// The writer is a temporary that ends with its statement, so text is complete at the return
// without a call to Flush.
std::string Written(const Json& value, int depth = 0) {
  std::string text;
  JsonWriter(text, depth).Value(value);
  return text;
}

// The writer must print exactly what nlohmann's dump(2) prints, so files keep their bytes.
TEST(JsonWriterTest, PrintsEveryKindOfValueAsDumpWithTwoSpacesDoes) {
  // The numbers include those whose printing goes wrong easily: both ends of the integer types,
  // negative zero, a float widened to double, and the largest and smallest doubles. NaN and
  // infinity have no JSON form, and dump prints null for them.
  const std::vector<Json> cases = {
      Json(),
      true,
      Json::object(),
      Json::array(),
      0,
      -1,
      std::numeric_limits<std::int64_t>::min(),
      std::numeric_limits<std::int64_t>::max(),
      std::numeric_limits<std::uint64_t>::max(),
      0.0,
      -0.0,
      0.1,
      static_cast<double>(0.1f),
      1.0,
      -2.5,
      1e21,
      1e-7,
      123456789.125,
      std::numeric_limits<double>::max(),
      std::numeric_limits<double>::denorm_min(),
      static_cast<double>(std::numeric_limits<float>::max()),
      std::numeric_limits<double>::quiet_NaN(),
      std::numeric_limits<double>::infinity(),
      "",
      "plain text",
      "quote \" backslash \\ slash / tab \t newline \n cr \r bell \a nul " + std::string(1, '\0') + " del \x7f",
      "\x01\x1f\b\f",
      "Gr\xc3\xbc\xc3\x9f \xe4\xb8\xad\xe6\x96\x87 \xf0\x9f\x8e\xae",
      Json::parse(R"({"a": [], "b": {}, "c": [1, [2, [3, {"d": null}]]], "e": {"f": {"g": "h"}}})"),
      Json::parse(R"([[], [[]], {}, [{}], {"x": []}])"),
  };
  for (const Json& value : cases) {
    EXPECT_EQ(Written(value), value.dump(2)) << value.dump();
    for (int depth : {1, 3}) {
      // Embedded at a depth, the value's lines move in by two spaces a level.
      std::string expected;
      // The first line gets no extra indent, because an embedded value starts behind its key or on
      // a line already indented. At depth 1, "[\n  1\n]" becomes "[\n    1\n  ]".
      for (char c : value.dump(2)) {
        expected += c;
        if (c == '\n') expected += std::string(2 * static_cast<std::size_t>(depth), ' ');
      }
      EXPECT_EQ(Written(value, depth), expected) << value.dump();
    }
  }
}

TEST(JsonWriterTest, TextThatIsNotUtf8IsReplacedAsTheReplacingDumpReplacesIt) {
  for (const std::string text : {"\xff", "a\xc3", "\xc3(", "\xe2\x82", "ok\xed\xa0\x80", "\xc0\xaf", "\xf4\x90\x80\x80x",
                                 "\xf0\x9f\x8e"}) {
    // The failure message escapes everything beyond ASCII, so a broken byte stays readable in the
    // test output.
    EXPECT_EQ(Written(Json(text)), Json(text).dump(2, ' ', false, Json::error_handler_t::replace)) << Json(text).dump(
        -1, ' ', true, Json::error_handler_t::replace);
  }
}

TEST(JsonWriterTest, Utf8CheckRefusesWhatTheJsonReaderRefuses) {
  struct Case {
    std::string text;
    bool utf8;
  };
  // Several rows come in pairs around a limit: "\xed\x9f\xbf" is accepted, and the next sequence
  // up, "\xed\xa0\x80", is refused.
  const std::vector<Case> cases = {
      {"", true},
      {"ascii", true},
      {"\xc2\x80", true},
      {"\xdf\xbf", true},
      {"\xe0\xa0\x80", true},
      {"\xed\x9f\xbf", true},
      {"\xee\x80\x80", true},
      {"\xf0\x90\x80\x80", true},
      {"\xf4\x8f\xbf\xbf", true},
      {"\x80", false},
      {"\xc1\xbf", false},          // overlong
      {"\xe0\x9f\xbf", false},      // overlong
      {"\xed\xa0\x80", false},      // surrogate
      {"\xf0\x8f\xbf\xbf", false},  // overlong
      {"\xf4\x90\x80\x80", false},  // past U+10FFFF
      {"\xf5\x80\x80\x80", false},
      {"\xe2\x82", false},  // cut short
      {"\xc3\x28", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JsonWriter::IsUtf8(c.text), c.utf8) << Json(c.text).dump(-1, ' ', true, Json::error_handler_t::replace);
    if (c.utf8) {
      // dump throws on text that is not UTF-8, so this confirms that the library agrees with the
      // accepted rows.
      EXPECT_NO_THROW(Json::parse(Json(c.text).dump()));
    }
  }
}

TEST(JsonWriterTest, RawTextAndCallsBuildTheSameDocument) {
  std::string inner;
  {
    // The array will sit inside two objects, so its writer starts at depth 2. Raw text is expected
    // to carry its indentation already, and a wrong depth here would misplace the array's lines.
    JsonWriter nested(inner, 2);
    nested.BeginArray();
    nested.Int(1);
    nested.String("two");
    nested.EndArray();
  }
  std::string text;
  JsonWriter out(text);
  out.BeginObject();
  out.Key("k");
  out.BeginObject();
  out.Key("__type");
  out.String("list");
  out.Key("value");
  out.Raw(inner);
  out.EndObject();
  out.EndObject();
  // This writer is still alive when text is read, so its output has to be flushed first.
  out.Flush();
  EXPECT_EQ(text, Json::parse(R"({"k": {"__type": "list", "value": [1, "two"]}})").dump(2));
}

}  // namespace
}  // namespace Corvel::Platform
