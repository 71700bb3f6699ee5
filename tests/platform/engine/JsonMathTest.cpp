/*
 * Checks how JSON values become vectors, colours and plain fields. Wrong input never throws here:
 * the reader returns the caller's fallback and logs one error. A missing key also gives the
 * fallback but logs nothing, so the tests count log errors to tell the two apart.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/engine/JsonMath.h"

namespace Corvel::Platform {
namespace {

TEST(JsonMathTest, VectorsFromArraysAndObjects) {
  LogCapture log;
  struct Case {
    const char* json;
    Vector3 expected;
    bool error;
  };
  // Values that no row uses, so a result shows where each part came from: [1, 2] takes its z from
  // here and gives (1, 2, 9).
  const Vector3 fallback{7, 8, 9};
  const Case cases[] = {
      {"[1, 2]", {1, 2, 9}, false},
      {"[1, 2, 3]", {1, 2, 3}, false},
      {R"({"x": 1.5, "y": -2})", {1.5f, -2, 9}, false},
      {R"({"x": 1, "y": 2, "z": 3})", {1, 2, 3}, false},
      {"[1]", fallback, true},
      {"[1, 2, 3, 4]", fallback, true},
      {R"(["1", 2])", fallback, true},
      {R"({"x": 1})", fallback, true},
      {"\"1,2\"", fallback, true},
      {"null", fallback, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // Cleared for each row, so the count below belongs to that row alone.
    log.ClearLines();
    EXPECT_EQ(ReadVector3(Json::parse(c.json), fallback), c.expected);
    EXPECT_EQ(log.Count(LogLevel::Error), c.error ? 1 : 0);
  }
  EXPECT_EQ(ReadVector2(Json::parse("[3, 4]")), Vector2(3, 4));
  // A two-part vector refuses a third number, whereas ReadVector3 accepts two or three.
  EXPECT_EQ(ReadVector2(Json::parse("[3, 4, 5]"), {}), Vector2());
}

TEST(JsonMathTest, ColoursFromArraysObjectsAndHex) {
  LogCapture log;
  EXPECT_EQ(ReadColor(Json::parse("[1, 0, 0]")), Color(1, 0, 0, 1));
  EXPECT_EQ(ReadColor(Json::parse("[1, 0, 0, 0.5]")), Color(1, 0, 0, 0.5f));
  EXPECT_EQ(ReadColor(Json::parse(R"({"r": 0, "g": 1, "b": 0})")), Color(0, 1, 0, 1));
  // Eight digits are red, green, blue and alpha, so the last pair 80 is 128. With six digits alpha
  // is full.
  EXPECT_EQ(ReadColor(Json::parse("\"#00FF0080\"")), Color::FromBytes(0, 255, 0, 128));
  EXPECT_EQ(ReadColor(Json::parse("\"#0000ff\"")), Color::FromBytes(0, 0, 255));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // Three refusals, each logged once: five digits, digits that are not hex, and an array too short
  // for a colour.
  EXPECT_EQ(ReadColor(Json::parse("\"#12345\""), Color::Black()), Color::Black());
  EXPECT_EQ(ReadColor(Json::parse("\"#GG0000\""), Color::Black()), Color::Black());
  EXPECT_EQ(ReadColor(Json::parse("[1, 0]"), Color::Black()), Color::Black());
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST(JsonMathTest, KeyedReadsDefaultWhenMissingAndReportWrongTypes) {
  LogCapture log;
  Json o = Json::parse(R"({"f": 1.5, "i": 3, "whole": 4.0, "b": true, "s": "text", "v": [1, 2], "wrong": "x"})");
  EXPECT_EQ(ReadFloat(o, "f", 0), 1.5f);
  EXPECT_EQ(ReadFloat(o, "i", 0), 3.0f);
  EXPECT_EQ(ReadInt(o, "i", 0), 3);
  EXPECT_EQ(ReadInt(o, "whole", 0), 4);
  EXPECT_EQ(ReadBool(o, "b", false), true);
  EXPECT_EQ(ReadString(o, "s"), "text");
  EXPECT_EQ(ReadVector2(o, "v", {}), Vector2(1, 2));
  EXPECT_EQ(ReadInt(o, "missing", 9), 9);
  EXPECT_EQ(ReadColor(o, "missing", Color::Clear()), Color::Clear());
  // A container that is not an object counts as a missing key, so it gives the default without an
  // error.
  EXPECT_EQ(ReadFloat(Json::array(), "f", 2), 2);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // 4.0 was read as the int 4 because it is whole; 1.5 is not, so it is an error and not rounded.
  EXPECT_EQ(ReadInt(o, "f", 9), 9);
  EXPECT_EQ(ReadFloat(o, "wrong", 2), 2);
  EXPECT_EQ(ReadBool(o, "i", false), false);
  EXPECT_EQ(ReadString(o, "i", "d"), "d");
  EXPECT_EQ(log.Count(LogLevel::Error), 4);
  EXPECT_TRUE(log.Contains("Field 'wrong' should be a number"));
  EXPECT_EQ(ReadVector3(WriteVector3({1, 2, 3})), Vector3(1, 2, 3));
  EXPECT_EQ(ReadColor(WriteColor({0.25f, 0.5f, 0.75f, 1})), Color(0.25f, 0.5f, 0.75f, 1));
}

}  // namespace
}  // namespace Corvel::Platform
