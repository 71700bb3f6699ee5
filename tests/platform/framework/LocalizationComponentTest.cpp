/*
 * Checks LocalizationComponent from single strings up to whole dictionaries loaded as assets. Most
 * tests use a bare component and add strings directly. ParseData hands its text to a parser that
 * must be set first, here a small "key=value" one, which adds entries through AddRawString.
 * ReadData also needs the rig, because the text arrives through asset loading and the result is
 * reported by events.
 */
#include "platform/framework/LocalizationComponent.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/framework/LoadDictionaryFailureEventArgs.h"
#include "platform/framework/LoadDictionarySuccessEventArgs.h"
#include "platform/framework/TextValue.h"
#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel::Platform::Framework {
namespace {

// "key=value" lines; a line without '=' refuses the whole text.
class LineDictionaryParser : public IDictionaryParser {
 public:
  // Keeps going after a bad line, so entries before and after it are still added even though the
  // result is false.
  bool ParseData(LocalizationComponent& localization, std::string_view text, const UserData&) override {
    bool ok = true;
    TextValue::ForEachLine(text, [&](std::string_view line, int) {
      // Splits at the first '=', so "a=b=c" gives key "a" and value "b=c".
      auto eq = line.find('=');
      if (eq == std::string_view::npos) {
        ok = false;
        // Leaves only the lambda; the next line is still visited.
        return;
      }
      // AddRawString refuses duplicate and empty keys, so "=x" or a repeated key makes the whole
      // parse report false.
      if (!localization.AddRawString(std::string(line.substr(0, eq)), std::string(line.substr(eq + 1)))) ok = false;
    });
    return ok;
  }
};

TEST(LocalizationComponentTest, GetStringFillsPositionalPlaceholders) {
  LocalizationComponent localization;
  localization.AddRawString("Coins", "You have {0} coins and {1} gems");
  localization.AddRawString("Swap", "{1} before {0}");
  localization.AddRawString("Plain", "No {placeholders} here");
  EXPECT_EQ(localization.GetString("Coins", 12, "3"), "You have 12 coins and 3 gems");
  // The number in braces selects the argument, not its place in the text: {1} takes "b" and {0}
  // takes "a".
  EXPECT_EQ(localization.GetString("Swap", "a", "b"), "b before a");
  EXPECT_EQ(localization.GetString("Plain"), "No {placeholders} here");
  // Created after the call without arguments, so a warning found here can only come from the call
  // that passes one.
  LogCapture log;
  // "{placeholders}" is not a numbered slot. With an argument given, the text comes back unchanged
  // and a warning names the key.
  EXPECT_EQ(localization.GetString("Plain", 1), "No {placeholders} here");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Plain'"));
}

TEST(LocalizationComponentTest, MissingKeyGivesNoKeyTextAndWarnsOnce) {
  LocalizationComponent localization;
  LogCapture log;
  EXPECT_EQ(localization.GetString("UIMainForm_title"), "<NoKey>UIMainForm_title");
  EXPECT_EQ(localization.GetString("UIMainForm_title", 5), "<NoKey>UIMainForm_title");
  // Two misses on the same key give one warning; the argument in the second call changes neither
  // the text nor the count.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("UIMainForm_title"));
}

TEST(LocalizationComponentTest, RawStringsAreAddedOnceAndCanBeRemoved) {
  LocalizationComponent localization;
  EXPECT_TRUE(localization.AddRawString("k", "v"));
  EXPECT_FALSE(localization.AddRawString("k", "other"));
  EXPECT_FALSE(localization.AddRawString("", "v"));
  EXPECT_EQ(localization.GetRawString("k"), "v");
  EXPECT_TRUE(localization.RemoveRawString("k"));
  EXPECT_FALSE(localization.HasRawString("k"));
  // Zero after one removal also shows that the two refused adds left no entry behind.
  EXPECT_EQ(localization.dictionaryCount(), 0);
}

TEST(LocalizationComponentTest, ParseDataNeedsAParserAndReportsItsRefusal) {
  LocalizationComponent localization;
  LogCapture log;
  EXPECT_FALSE(localization.ParseData("a=b"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No dictionary parser"));
  localization.SetDictionaryParser(std::make_shared<LineDictionaryParser>());
  EXPECT_TRUE(localization.ParseData("Hello=Hello {0}\nBye=Bye"));
  EXPECT_EQ(localization.GetString("Hello", "there"), "Hello there");
  // "Bye" is still held from the parse above, since a new ParseData call adds to the dictionary
  // and doesn't replace it.
  EXPECT_FALSE(localization.ParseData("Bye=again"));  // duplicate key refused by the parser
}

TEST(LocalizationComponentTest, ReadDataFiresDictionaryEventsWithUserData) {
  Testing::FrameworkTestRig rig;
  auto* localization = rig.Add<LocalizationComponent>();
  localization->SetDictionaryParser(std::make_shared<LineDictionaryParser>());
  // Created before the reads, so that it is listening when their events are fired.
  Testing::LoadEventRecorder<LoadDictionarySuccessEventArgs, LoadDictionaryFailureEventArgs> events(*rig.events);
  const std::string good = "Assets/GameMain/Localization/English/Dictionaries/Default.json";
  const std::string bad = "Assets/GameMain/Localization/English/Dictionaries/Broken.json";
  rig.WriteAsset(good, "Title=Corvel");
  rig.WriteAsset(bad, "no equals sign");
  // Only its address matters: it identifies the requester in the event's user data, and the value
  // is never read.
  int requester = 0;
  LogCapture log;
  localization->ReadData(good, &requester);
  localization->ReadData(bad, &requester);
  rig.RunFrames(2);
  // The answers come in request order, the good dictionary first.
  ASSERT_EQ(events.seen.size(), 2u);
  EXPECT_TRUE(events.seen[0].success);
  EXPECT_TRUE(UserDataIs(events.seen[0].userData, &requester));
  EXPECT_EQ(localization->GetString("Title"), "Corvel");
  // The file itself loads; the parser's false for a line without '=' is what turns this into a
  // failure event.
  EXPECT_FALSE(events.seen[1].success);
  EXPECT_EQ(events.seen[1].assetName, bad);
}

TEST(LanguageTest, NumberingAndNamesFollowTheFrameworkTable) {
  // The casts pin the numeric values, so reordering the enumerators fails here even if every name
  // still matches.
  EXPECT_EQ(static_cast<int>(Language::Unspecified), 0);
  EXPECT_EQ(static_cast<int>(Language::ChineseSimplified), 8);
  EXPECT_EQ(static_cast<int>(Language::ChineseTraditional), 9);
  EXPECT_EQ(static_cast<int>(Language::English), 14);
  EXPECT_EQ(LanguageName(Language::English), "English");
  EXPECT_EQ(LanguageName(Language::Vietnamese), "Vietnamese");
  // A number outside the enumeration falls back to the name of Unspecified.
  EXPECT_EQ(LanguageName(static_cast<Language>(999)), "Unspecified");
  EXPECT_EQ(LanguageFromName("ChineseSimplified"), Language::ChineseSimplified);
  // Lookup by name is case-sensitive, and an unknown name gives nullopt, not
  // Language::Unspecified.
  EXPECT_EQ(LanguageFromName("english"), std::nullopt);
  LocalizationComponent localization;
  EXPECT_EQ(localization.language(), Language::English);
  EXPECT_EQ(localization.systemLanguage(), Language::English);
}

}  // namespace
}  // namespace Corvel::Platform::Framework
