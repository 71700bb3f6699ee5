/*
 * Tests how dictionary JSON becomes localized texts, from small inputs written in place up to the
 * dictionaries that ship with the game. The helper is installed as the parser of a localization
 * component, and ParseData on that component leads into it. Results are read back from the
 * component, and refusals are recognised by a false return together with a logged warning. The
 * last tests compare the shipped languages with each other and follow a numeric text id through
 * its key to its text.
 */
#include "shell/assets/JsonLocallizationHelper.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/services/LocalizationPackage.h"
#include "shell/assets/TextIds.h"
#include "tests/platform/framework/FrameworkTestRig.h"
#include "tests/shell/assets/ShippedPackage.h"

namespace Corvel {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using Platform::Framework::Language;
using Platform::Framework::LocalizationComponent;

// Each test gets a new rig and component, so its dictionary starts empty and its language is
// English unless the test changes it.
class JsonLocallizationHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    localization = rig.Add<LocalizationComponent>();
    // The parser has to be in place before the first Parse, since the component hands the text on
    // to it.
    localization->SetDictionaryParser(std::make_shared<JsonLocallizationHelper>());
  }
  bool Parse(const std::string& text) { return localization->ParseData(text); }

  Platform::Framework::Testing::FrameworkTestRig rig;
  LocalizationComponent* localization = nullptr;
};

TEST_F(JsonLocallizationHelperTest, AddsOnlyTheTextsOfTheCurrentLanguage) {
  const std::string dictionary = R"([
    {"language": "ChineseSimplified", "dic": {"Hello": "你好", "OnlyChinese": "中文"}},
    {"language": "English", "dic": {"Hello": "Hello", "Bye": "Goodbye {0}"}},
    {"language": "English", "dic": {"Later": "See you"}}
  ])";
  EXPECT_TRUE(Parse(dictionary));
  // Both English blocks count: Hello and Bye from the first, Later from the second.
  EXPECT_EQ(localization->dictionaryCount(), 3);
  EXPECT_EQ(localization->GetString("Hello"), "Hello");
  // GetString fills "{0}" with the argument, while GetRawString returns the stored text as it is.
  EXPECT_EQ(localization->GetString("Bye", "Ann"), "Goodbye Ann");
  EXPECT_EQ(localization->GetRawString("Later"), "See you");
  EXPECT_FALSE(localization->HasRawString("OnlyChinese"));

  // Without this the second parse would fail, because Hello is still there and a key that exists
  // is refused.
  localization->RemoveAllRawStrings();
  localization->SetLanguage(Language::ChineseSimplified);
  EXPECT_TRUE(Parse(dictionary));
  EXPECT_EQ(localization->GetRawString("Hello"), "你好");
  EXPECT_EQ(localization->dictionaryCount(), 2);
}

TEST_F(JsonLocallizationHelperTest, ADictionaryOfOtherLanguagesSucceedsAndAddsNothing) {
  LogCapture log;
  // Having nothing for the current language is not an error: the parse returns true, adds nothing
  // and logs no warning. The same goes for an empty array.
  EXPECT_TRUE(Parse(R"([{"language": "French", "dic": {"Hello": "Bonjour"}}])"));
  EXPECT_TRUE(Parse("[]"));
  EXPECT_EQ(localization->dictionaryCount(), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(JsonLocallizationHelperTest, ARefusedKeyStopsTheParse) {
  LogCapture log;
  // Keys are taken in the order of the text: A is added, the empty key is refused, and B is never
  // reached. What was added before the refusal stays, so a false return doesn't mean an unchanged
  // dictionary.
  EXPECT_FALSE(Parse(R"([{"language": "English", "dic": {"A": "1", "": "empty key", "B": "2"}}])"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can not add raw string with key '' which may be invalid or duplicate."));
  EXPECT_TRUE(localization->HasRawString("A"));
  EXPECT_FALSE(localization->HasRawString("B"));

  // A duplicate key is refused in the same way and the first text, "1", is kept.
  EXPECT_FALSE(Parse(R"([{"language": "English", "dic": {"A": "again"}}])"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can not add raw string with key 'A'"));
  EXPECT_EQ(localization->GetRawString("A"), "1");
}

TEST_F(JsonLocallizationHelperTest, TextThatIsNotADictionaryIsLoggedAndRefused) {
  // Five ways to be wrong: broken JSON, an object where the array belongs, a block without "dic",
  // a number as text, and empty input.
  for (const char* text : {"{not json", R"({"language": "English", "dic": {}})", R"([{"language": "English"}])",
                           R"([{"language": "English", "dic": {"A": 5}}])", ""}) {
    // A new capture for each input, so a warning from an earlier one can't satisfy the check.
    LogCapture log;
    EXPECT_FALSE(Parse(text)) << text;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can not parse dictionary data with exception '")) << text;
  }
  EXPECT_EQ(localization->dictionaryCount(), 0);
}

TEST_F(JsonLocallizationHelperTest, ShippedDictionariesHoldEveryStartUpText) {
  for (const char* file : {"BuiltinData/DefaultDictionary.json", "Localization/English/Dictionaries/Default.json"}) {
    // The two files share keys, and the second would be refused as duplicates if the first were
    // still loaded.
    localization->RemoveAllRawStrings();
    LogCapture log;
    ASSERT_TRUE(Parse(Testing::ReadFile(Testing::ShippedGameMain() / file))) << file;
    for (const auto& entry : TextIds::Entries())
      EXPECT_TRUE(localization->HasRawString(entry.key)) << file << " lacks " << entry.key;
    EXPECT_TRUE(localization->HasRawString("UIUpdateResourceForm_Loading_Text")) << file;
    // No warning also means that the file repeats no key within its English texts.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << file;
  }
}

TEST_F(JsonLocallizationHelperTest, AddMissingStringsFillsOnlyTheGapsFromTheNamedLanguage) {
  localization->SetLanguage(Language::ChineseSimplified);
  ASSERT_TRUE(Parse(R"([{"language": "ChineseSimplified", "dic": {"Hello": "你好"}}])"));
  const std::string fallback = R"([{"language": "English", "dic": {"Hello": "Hello", "Bye": "Goodbye"}},
                                   {"language": "French", "dic": {"Later": "A plus"}}])";
  // Hello exists and keeps its Chinese text, Bye is added, and the French block is skipped, so the
  // count returned is 1. The language is the one named in the call, not the component's current
  // one.
  EXPECT_EQ(JsonLocallizationHelper::AddMissingStrings(*localization, fallback, "English"), 1);
  EXPECT_EQ(localization->GetRawString("Hello"), "你好");
  EXPECT_EQ(localization->GetRawString("Bye"), "Goodbye");
  EXPECT_FALSE(localization->HasRawString("Later"));
  // A second pass finds no gaps left, so it returns 0 and existing keys cause no failure.
  EXPECT_EQ(JsonLocallizationHelper::AddMissingStrings(*localization, fallback, "English"), 0);

  LogCapture log;
  // Broken text also returns 0, so the warning is what tells it apart from having nothing to add.
  // The two texts already there remain.
  EXPECT_EQ(JsonLocallizationHelper::AddMissingStrings(*localization, "{broken", "English"), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can not parse dictionary data with exception '"));
  EXPECT_EQ(localization->dictionaryCount(), 2);
}

TEST(ShippedChineseDictionary, TranslatesEveryEnglishWordKeepingItsPlaceholders) {
  // Reads a file straight from JSON without the component and collects the texts of one language;
  // blocks of other languages are skipped.
  auto texts = [](const char* file, const char* language) {
    std::map<std::string, std::string> found;
    const Platform::Json root = Platform::Json::parse(Testing::ReadFile(Testing::ShippedGameMain() / file));
    for (const auto& element : root)
      if (element.at("language") == language)
        for (const auto& [key, text] : element.at("dic").items()) found[key] = text.get<std::string>();
    return found;
  };
  const auto english = texts("Localization/English/Dictionaries/Default.json", "English");
  const auto chinese = texts("Localization/ChineseSimplified/Dictionaries/Default.json", "ChineseSimplified");
  // With no English texts the loop below would pass without checking anything.
  ASSERT_FALSE(english.empty());
  // "{0}".."{9}" and "(v)", scanned by hand (std::regex draws false compiler warnings in the
  // sanitizer build).
  auto placeholders = [](const std::string& text) {
    // A multiset ignores order but keeps counts: a translation may turn "{0} {1}" into "{1} {0}",
    // but may not drop one of two "{0}".
    std::multiset<std::string> all;
    // Written as a sum because size() - 3 would wrap around for texts shorter than three bytes.
    // Stepping by bytes is fine for Chinese, since no byte of a multi-byte UTF-8 character equals
    // an ASCII one.
    for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
      const std::string_view three(text.data() + i, 3);
      const bool numbered = three[0] == '{' && three[1] >= '0' && three[1] <= '9' && three[2] == '}';
      if (numbered || three == "(v)") {
        all.insert(std::string(three));
        // Together with the loop's own step this moves past the match: in "{0}{1}" a hit at 0
        // continues at 3.
        i += 2;
      }
    }
    return all;
  };
  // Runs from English to Chinese, so a Chinese key without an English counterpart goes unnoticed.
  for (const auto& [key, text] : english) {
    auto translated = chinese.find(key);
    // Must stop the test, because the next line dereferences the iterator.
    ASSERT_NE(translated, chinese.end()) << "no Chinese text for " << key;
    EXPECT_EQ(placeholders(translated->second), placeholders(text)) << key;
  }
}

TEST_F(JsonLocallizationHelperTest, TextIdsReachTheirTextsThroughThePackage) {
  TextIds::RegisterAll();
  TextIds::RegisterAll();  // again is harmless
  ASSERT_TRUE(Parse(Testing::ReadFile(Testing::ShippedGameMain() / "BuiltinData/DefaultDictionary.json")));
  // The package is one shared instance. The text source set on it captures this fixture, so it is
  // replaced by an empty one at the end of the test.
  auto& package = Platform::LocalizationPackage::Instance();
  package.SetTextSource([this](const std::string& key) { return localization->GetString(key); });
  EXPECT_EQ(package.KeyOf(30), "UIAgreementForm_titleBg_title");
  EXPECT_EQ(package.KeyOf(34), "UIAgreementForm_Accept_Text");
  // Goes the whole way: id 34 gives its key, the source looks that key up in the component, and
  // the parsed dictionary supplies "Accept".
  EXPECT_EQ(package.GetText(34), "Accept");
  EXPECT_NE(package.GetText(31).find("Privacy Policy"), std::string::npos);
  package.SetTextSource({});
}

}  // namespace
}  // namespace Corvel
