// The words of the chosen language in the booted game: the preload loads the language's own
// dictionary, a switch reloads and redraws the dictionary-bound texts in that language's font, a
// word the language lacks shows in English, a broken dictionary keeps the built-in words, and a
// stored Chinese choice survives a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/services/LocalizationPackage.h"
#include "platform/ui/Text.h"
#include "shell/assets/LanguageDictionaries.h"
#include "shell/entry/GameEntry.h"
#include "shell/forms/LocalizeText.h"
#include "tests/support/GameHarness.h"

namespace Corvel {
namespace {

namespace fs = std::filesystem;
using Platform::LocalizationPackage;
using Platform::LogLevel;
using Testing::GameHarness;

// Relative to the package root; the test with the partial dictionary joins it to the path of its
// own package copy.
constexpr const char* kChineseDictionary = "GameMain/Localization/ChineseSimplified/Dictionaries/Default.json";

// True as soon as the preload is the current procedure, which is its start and not its end, so
// callers run a few more frames before they read words. The lambda goes through
// GameEntry::Procedure, so the game must exist first.
bool PastPreloadStart(GameHarness& game) {
  return game.RunUntil([] { return GameEntry::Procedure->currentProcedureName() == "Corvel.ProcedurePreload"; }, 300);
}

std::string Word(const char* key) { return GameEntry::Localization->GetString(key); }

// Truncation makes the text the whole content of the file, whatever was there before. The stream
// closes on return, so the text is on disk before the caller's next step. Missing directories are
// not created.
void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

TEST(LanguageDictionaries, ASwitchLoadsTheLanguagesWordsAndRedrawsBoundTextsInItsFont) {
  GameHarness game;
  ASSERT_TRUE(PastPreloadStart(game));
  game.RunFrames(5);
  EXPECT_EQ(Word("UISettingForm_popup_bg_title_text"), "Settings");
  EXPECT_FALSE(game.log().Contains(LogLevel::Error, "Can not load dictionary"));

  // A dictionary-bound text of the scene (the consent form shows one per language).
  Platform::World& world = game.engine().world();
  Platform::GameObject* probe = world.CreateGameObject("probe", nullptr, true);
  auto* text = probe->AddComponent<Platform::Text>();
  // The switch picks the new font from the one the text has now, so the probe starts in the Latin
  // font of the English pair.
  text->SetFontName("MontserratAlternates-Black-11 SDF");
  auto* bound = probe->AddComponent<LocalizeText>();
  bound->dictionaryKey = "UISettingForm_language_name";
  // Called by hand once the key is set, so that the probe shows its word before the first switch.
  bound->Awake();
  bound->Refresh();
  EXPECT_EQ(text->text(), "English");

  LanguageDictionaries::ChangeLanguage(LocalizationPackage::ChineseSimplified);
  EXPECT_EQ(Word("UISettingForm_popup_bg_title_text"), "设置");
  EXPECT_EQ(Word("Unit_1_Name"), "战士");
  // The test does not refresh the probe after the switch; ChangeLanguage itself has to reach the
  // bound text.
  EXPECT_EQ(text->text(), "简体中文");
  EXPECT_EQ(text->fontName(), "CangErYuMoW04-CN-Min SDF");

  LanguageDictionaries::ChangeLanguage(LocalizationPackage::English);
  EXPECT_EQ(Word("UISettingForm_popup_bg_title_text"), "Settings");
  EXPECT_EQ(text->text(), "English");
  EXPECT_EQ(text->fontName(), "MontserratAlternates-Black-11 SDF");
}

TEST(LanguageDictionaries, AWordTheLanguageLacksShowsInEnglishAndABrokenDictionaryKeepsTheBuiltInWords) {
  // The dictionary is overwritten twice below, so the test works on a copy of the package and
  // removes it at the end.
  const std::string package = GameHarness::CopyPackage("zh-partial");
  WriteFile(fs::path(package) / kChineseDictionary,
            R"([{"language": "ChineseSimplified", "dic": {"UISettingForm_popup_bg_title_text": "设置"}}])");
  GameHarness game({{package}, {}});
  ASSERT_TRUE(PastPreloadStart(game));
  game.RunFrames(5);
  LanguageDictionaries::ChangeLanguage(LocalizationPackage::ChineseSimplified);
  EXPECT_EQ(Word("UISettingForm_popup_bg_title_text"), "设置");
  // The file written above has one key and this is not it, so the word comes from English, and
  // without a missing-key warning.
  EXPECT_EQ(Word("UISettingForm_ambinence_switch_text"), "Music");
  EXPECT_FALSE(game.log().Contains(LogLevel::Warning, "<NoKey>"));

  // Neither the object nor the array is closed, so the file is not valid JSON.
  WriteFile(fs::path(package) / kChineseDictionary, "[{\"language\": ");
  // Without this the next switch could be answered from the dictionary already loaded, and the
  // broken file would not be read.
  GameEntry::Resource->ClearCache();
  // Chinese is already the current language here; the error expected next shows that choosing it
  // again still loads the dictionary.
  LanguageDictionaries::ChangeLanguage(LocalizationPackage::ChineseSimplified);
  EXPECT_TRUE(game.log().Contains(LogLevel::Error, "Can not load dictionary"));
  // The English word, not the Chinese one shown before: a failed load does not leave the former
  // dictionary's words in place.
  EXPECT_EQ(Word("UISettingForm_popup_bg_title_text"), "Settings");
  LanguageDictionaries::ChangeLanguage(LocalizationPackage::English);
  std::error_code error;
  fs::remove_all(package, error);
}

TEST(LanguageDictionaries, AStoredChineseChoiceSurvivesARestart) {
  const std::string userDir = GameHarness::MakeTempDir("zh-stored");
  {
    // Plays the earlier run: the choice is saved to the user directory and this component is gone
    // before the game starts on the same directory.
    Platform::Framework::SettingComponent settings;
    settings.SetFilePath(userDir);
    settings.SetInt("Setting.Language", LocalizationPackage::ChineseSimplified);
    settings.Save();
  }
  {
    GameHarness game({{}, userDir});
    ASSERT_TRUE(PastPreloadStart(game));
    game.RunFrames(5);
    EXPECT_EQ(LocalizationPackage::Instance().currentLanguage(), LocalizationPackage::ChineseSimplified);
    EXPECT_EQ(GameEntry::Setting->GetInt("Setting.Language", 0), LocalizationPackage::ChineseSimplified);
    EXPECT_EQ(Word("UIAgreementForm_Accept_Text"), "接受");
  }
  // The package instance outlives the game, so Chinese would otherwise carry over into the next
  // test of the same process.
  LocalizationPackage::Instance().SetCurrentLanguage(LocalizationPackage::English);
  std::error_code error;
  fs::remove_all(userDir, error);
}

}  // namespace
}  // namespace Corvel
