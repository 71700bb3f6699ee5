// BuiltinDataComponent: the build info and the default dictionary built into the first scene;
// missing or broken text is logged and start-up goes on.
#include <gtest/gtest.h>

#include <string>

#include "platform/framework/LocalizationComponent.h"
#include "shell/entry/BuiltinDataComponent.h"
#include "shell/entry/GameEntry.h"
#include "tests/support/GameHarness.h"

namespace Corvel {
namespace {

using Platform::LogLevel;
using Platform::Framework::Language;
using Testing::GameHarness;

// One row of a table-driven test: the text to feed in, the message it should log with its level,
// and whether it should parse.
struct TextCase {
  const char* text;
  LogLevel level;
  const char* logged;  // empty: nothing of that level expected
  bool parsed;
};

TEST(BuiltinDataComponentTest, BuildInfoIsParsedOrLoggedAndLeftNull) {
  GameHarness game;  // no frame runs, so the launch has not read the shipped text yet
  BuiltinDataComponent& builtin = *GameEntry::BuiltinData;
  // The rows that fail expect null, which proves something only if the value is null to begin
  // with. The one good text comes last for the same reason.
  ASSERT_EQ(builtin.GetBuildInfo(), nullptr);
  const TextCase cases[] = {
      {"", LogLevel::Info, "Build info can not be found or empty.", false},
      {"{ not json", LogLevel::Warning, "Parse build info failure.", false},
      {"[1, 2]", LogLevel::Warning, "Parse build info failure.", false},
      {R"({"GameVersion":"1.2","InternalGameVersion":7,"CheckVersionUrl":"https://v.invalid/{0}"})", LogLevel::Warning,
       "", true},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    // Two neighbouring rows expect the same warning, so a line left over from the first would
    // satisfy the second.
    game.log().ClearLines();
    builtin.SetBuildInfoText(c.text);
    builtin.InitBuildInfo();
    // Reads the first character: the terminator of an empty string is false and leads to the else
    // branch, which demands that no warning was logged.
    if (*c.logged) EXPECT_TRUE(game.log().Contains(c.level, c.logged));
    else EXPECT_EQ(game.log().Count(LogLevel::Warning), 0);
    // A fatal check, because the block below dereferences the build info.
    ASSERT_EQ(builtin.GetBuildInfo() != nullptr, c.parsed);
    if (c.parsed) {
      EXPECT_EQ(builtin.GetBuildInfo()->GameVersion, "1.2");
      EXPECT_EQ(builtin.GetBuildInfo()->InternalGameVersion, 7);
      EXPECT_EQ(builtin.GetBuildInfo()->CheckVersionUrl, "https://v.invalid/{0}");
    }
  }
}

TEST(BuiltinDataComponentTest, DefaultDictionaryIsParsedForTheCurrentLanguageOrLogged) {
  GameHarness game;
  BuiltinDataComponent& builtin = *GameEntry::BuiltinData;
  // The language has to be set before the dictionary is read, since it decides which section is
  // loaded.
  GameEntry::Localization->SetLanguage(Language::English);
  const TextCase cases[] = {
      {"", LogLevel::Info, "Default dictionary can not be found or empty.", false},
      {"no dictionary", LogLevel::Warning, "Parse default dictionary failure.", false},
      {R"([{"language":"English","dic":{"BuiltinTestKey":"Hello"}},
           {"language":"ChineseSimplified","dic":{"BuiltinTestOtherKey":"Ni hao"}}])",
       LogLevel::Warning, "", true},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    game.log().ClearLines();
    builtin.SetDefaultDictionaryText(c.text);
    builtin.InitDefaultDictionary();
    if (*c.logged) EXPECT_TRUE(game.log().Contains(c.level, c.logged));
    else EXPECT_EQ(game.log().Count(LogLevel::Warning), 0);
    // Checked after every row, so a text that fails to parse must also leave the key unknown.
    EXPECT_EQ(GameEntry::Localization->HasRawString("BuiltinTestKey"), c.parsed);
  }
  // The last row held this key under ChineseSimplified. With English current, that section must
  // have been skipped.
  EXPECT_FALSE(GameEntry::Localization->HasRawString("BuiltinTestOtherKey"));
}

}  // namespace
}  // namespace Corvel
