/*
 * Holds JsonText::Parse to one nesting limit and to errors that give no input text away, in its
 * three forms: building a tree, building it with a callback, and sending events to a handler. The
 * same bad texts go through the tree and event forms, and their reasons must agree. The last test
 * scans the source folders for direct calls to the JSON library's parser, since such a call would
 * bypass the limit.
 */
#include "platform/core/JsonText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/JsonTreeEvents.h"
#include "platform/core/UniformJsonEvents.h"

namespace Corvel::Platform {
namespace {

// Writes all openers and then all closers, so Nested(3) is "[[[]]]". With the default brackets the
// result is valid JSON whose depth equals the argument.
std::string Nested(int depth, const std::string& open = "[", const std::string& close = "]") {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

TEST(JsonTextTest, NestingUpToTheLimitParsesAndDeeperIsRefusedWithTheReason) {
  struct Case {
    const char* name;
    std::string text;
    bool readable;
  };
  // The last three rows check that the depth count follows string syntax. Brackets in a string add
  // nothing, an escaped quote does not end the string, and an escaped backslash leaves the next
  // quote free to end it, so the 600 arrays after it do count.
  const std::vector<Case> cases = {
      {"arrays at the limit", Nested(JsonText::MaxDepth), true},
      {"arrays one past it", Nested(JsonText::MaxDepth + 1), false},
      {"objects one past it", "{\"a\":" + Nested(JsonText::MaxDepth, "{\"a\":", "}") + "1}", false},
      {"70,000 deep", Nested(70'000), false},
      {"70,000 deep inside a record", R"({"k": {"__type": "UserData", "value": {"x": )" + Nested(70'000) + "}}}", false},
      {"brackets inside strings do not count", "[\"" + std::string(2000, '[') + "\"]", true},
      {"escaped quotes keep the string open", "[\"\\\"" + std::string(2000, '{') + "\"]", true},
      {"an escaped backslash closes it", "[\"\\\\\"," + Nested(600) + "]", false},
  };
  for (const Case& c : cases) {
    std::string error;
    const Json parsed = JsonText::Parse(c.text, &error);
    EXPECT_EQ(!parsed.is_discarded(), c.readable) << c.name;
    if (!c.readable) {
      // The number is spelled out in the expected message, so a change of MaxDepth has to be made
      // here as well.
      EXPECT_NE(error.find("nested deeper than 512 levels"), std::string::npos) << c.name << ": " << error;
    }
  }
}

TEST(JsonTextTest, SyntaxErrorsGiveThePlaceButNeverQuoteTheText) {
  std::string error;
  const Json parsed = JsonText::Parse(R"({"token": "s3cr3t-value", "x": tru})", &error);
  EXPECT_TRUE(parsed.is_discarded());
  EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
  EXPECT_NE(error.find("column"), std::string::npos) << error;
  // The library's own syntax messages quote the last token read, which is why the unfinished word
  // must be absent too.
  EXPECT_EQ(error.find("tru"), std::string::npos) << error;
  EXPECT_EQ(error.find("s3cr3t"), std::string::npos) << error;
}

TEST(JsonTextTest, TheCallbackFormSeesEveryEventAndKeepsTheDepthLimit) {
  int keys = 0;
  // Returning true tells the parser to keep the value; returning false would drop it from the
  // result and break the comparison below.
  const auto countKeys = [&](int, Json::parse_event_t event, Json&) {
    if (event == Json::parse_event_t::key) ++keys;
    return true;
  };
  EXPECT_EQ(JsonText::Parse(R"({"a": 1, "b": {"c": [2]}})", countKeys, nullptr), Json::parse(R"({"a": 1, "b": {"c": [2]}})"));
  EXPECT_EQ(keys, 3);
  std::string error;
  keys = 0;
  EXPECT_TRUE(JsonText::Parse("{\"a\": " + Nested(70'000) + "}", countKeys, &error).is_discarded());
  // The key "a" stands before the deep part, so a count of 0 shows that the depth was checked
  // before the first event went out.
  EXPECT_EQ(keys, 0) << "refused before parsing";
  EXPECT_NE(error.find("nested deeper"), std::string::npos);
}

// The event form refuses what the tree form refuses, with the same reason (the depth first,
// wherever a syntax error sits), and tells a handler's own stop apart from a broken text.
TEST(JsonTextTest, TheEventFormGivesTheReasonsOfTheTreeForm) {
  const std::string deep = Nested(600);
  // In the third text the doubled comma comes before the deep arrays, yet the depth must still be
  // the reason given. The fifth is both too deep and unclosed.
  for (const std::string& text : {std::string(R"({"a": {"b": tru}})"), "{\"a\": " + deep + "}",
                                  "{\"a\": 1, ," + deep + "}", std::string(R"({"a": 1} 5)"), "[" + deep,
                                  std::string(), Nested(JsonText::MaxDepth + 1)}) {
    SCOPED_TRACE(text.substr(0, 60));
    std::string treeError;
    EXPECT_TRUE(JsonText::Parse(text, &treeError).is_discarded());
    JsonTreeEvents events;
    // Starting from a text that no parse would give shows that the call really writes the reason.
    std::string eventError = "unset";
    EXPECT_FALSE(JsonText::Parse(text, events, &eventError));
    EXPECT_EQ(eventError, treeError);
  }
  JsonTreeEvents events;
  std::string error;
  ASSERT_TRUE(JsonText::Parse(Nested(JsonText::MaxDepth), events, &error));
  EXPECT_EQ(events.Root(), Json::parse(Nested(JsonText::MaxDepth)));

  // A handler that stops at the first key: false, and no reason (the text is not at fault).
  struct StopAtKey final : UniformJsonEvents {
    StopAtKey() : UniformJsonEvents(true) {}
    // For an event handler, false means stop parsing at once.
    bool key(string_t&) override { return false; }
  } stop;
  error = "unset";
  EXPECT_FALSE(JsonText::Parse(R"({"a": 1})", stop, &error));
  EXPECT_EQ(error, "");
}

// Every JSON text the game reads goes through JsonText, so none escapes the depth limit.
TEST(JsonTextTest, NoProductionSourceParsesJsonAnyOtherWay) {
  namespace fs = std::filesystem;
  // Matches "Json::parse(" and the like with any spacing, but not "JsonText::Parse(", where "Text"
  // stands between the name and the colons. The search runs over raw text, so a match inside a
  // code comment counts as well.
  const std::regex directParse(R"((json|Json)\s*::\s*(parse|sax_parse|accept)\s*\()");
  std::vector<std::string> offenders;
  for (const char* folder : {"platform", "shell", "data", "battle", "services", "screens", "app", "tools"}) {
    const fs::path root = fs::path(CORVEL_SOURCE_DIR) / folder;
    if (!fs::exists(root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".cpp" && extension != ".h" && extension != ".inl") continue;
      // This file is the one place allowed to call the library's parser directly.
      if (entry.path().filename() == "JsonText.cpp") continue;
      std::ifstream file(entry.path());
      std::stringstream text;
      text << file.rdbuf();
      if (std::regex_search(text.str(), directParse)) offenders.push_back(entry.path().string());
    }
  }
  EXPECT_TRUE(offenders.empty()) << "parse through JsonText::Parse instead: " << ::testing::PrintToString(offenders);
}

}  // namespace
}  // namespace Corvel::Platform
