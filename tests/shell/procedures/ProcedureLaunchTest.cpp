// Start-up before the preload, on the whole game booted headless: the stored language, the
// resource variant, and the splash's choice of resource path.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/framework/BaseComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/services/LocalizationPackage.h"
#include "shell/entry/GameEntry.h"
#include "shell/entry/GameFrameworkSetup.h"
#include "shell/procedures/ProcedureLaunch.h"
#include "tests/support/GameHarness.h"

namespace Corvel {
namespace {

using Platform::LocalizationPackage;
using Platform::LogLevel;
using Platform::Framework::Language;
using Platform::Framework::ResourceMode;
using Platform::Framework::SettingComponent;
using Testing::GameHarness;

// A user dir whose settings file holds "Setting.Language" (or nothing).
std::string UserDirWithLanguage(std::optional<int> language) {
  std::string userDir = GameHarness::MakeTempDir("language");
  SettingComponent settings;
  settings.SetFilePath(userDir);
  // Leaving the key out is a different case from storing 0, and the table below tests both.
  if (language) settings.SetInt("Setting.Language", *language);
  // The game reads the settings with a component of its own, so the value must be on disk before
  // the game is built.
  settings.Save();
  return userDir;
}

// Reads the file through a fresh component, so it sees what was saved and not what the running
// game holds in memory. An empty result means that the key is absent.
std::optional<int> StoredLanguageOnDisk(const std::string& userDir) {
  SettingComponent reread;
  reread.SetFilePath(userDir);
  if (!reread.HasSetting("Setting.Language")) return std::nullopt;
  return reread.GetInt("Setting.Language", -1);
}

// Pairs the settings file before the boot with the state expected after it. The stored number and
// the language in use can differ: with 99 stored, 99 stays in the settings while the game runs in
// English.
struct LanguageCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits only.
  const char* label;
  std::optional<int> stored;
  int storedAfter;  // in memory and on disk
  const char* logged;  // the value the info line names: the one read
  int current = LocalizationPackage::English;  // the language the game runs in
};

class LaunchLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LaunchLanguageTest, StoredLanguageIsAppliedOrReplacedByEnglish) {
  const LanguageCase& c = GetParam();
  std::string userDir = UserDirWithLanguage(c.stored);
  {
    // The inner block ends the game before the shared language is put back and the user directory
    // is deleted.
    GameHarness game({{}, userDir});
    game.RunFrames(2);
    const bool chinese = c.current == LocalizationPackage::ChineseSimplified;
    EXPECT_EQ(LocalizationPackage::Instance().currentLanguage(), c.current);
    EXPECT_EQ(GameEntry::Localization->language(), chinese ? Language::ChineseSimplified : Language::English);
    EXPECT_EQ(GameEntry::Setting->GetInt("Setting.Language", -1), c.storedAfter);
    // Checked while the game is still running, so the value must have been saved during the launch
    // and not at shutdown.
    EXPECT_EQ(StoredLanguageOnDisk(userDir), std::optional<int>(c.storedAfter));
    EXPECT_TRUE(game.log().Contains(LogLevel::Info, std::string("current language : ") + c.logged + "."));
    // The variant follows the language in use, not the stored number: 99 gives en-us.
    const std::string variant = chinese ? "zh-cn" : "en-us";
    EXPECT_EQ(GameEntry::Resource->currentVariant(), variant);
    EXPECT_TRUE(game.log().Contains(LogLevel::Info, "Init current variant complete.current variant :" + variant + "."));
  }
  // The package is a single instance shared by the whole process. Without this, the case that
  // stores 40 would leave Chinese set for the tests that follow.
  LocalizationPackage::Instance().SetCurrentLanguage(LocalizationPackage::English);
  std::filesystem::remove_all(userDir);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LaunchLanguageTest,
    ::testing::Values(
        // Nothing chosen: the (empty) culture table gives English, saved.
        LanguageCase{"NothingStored", std::nullopt, 10, "0"}, LanguageCase{"ZeroStored", 0, 10, "0"},
        // A stored choice is applied as it is and nothing is written (Chinese too, which the
        // settings can choose); an unsupported one still runs in English.
        LanguageCase{"ChineseStored", 40, 40, "40", LocalizationPackage::ChineseSimplified},
        LanguageCase{"EnglishStored", 10, 10, "10"}, LanguageCase{"UnsupportedStored", 99, 99, "99"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(LaunchVariantTest, OnlyTheTwoChineseLanguagesHaveVariantsOfTheirOwn) {
  // Unspecified covers the fallback: a language without a variant of its own gets en-us.
  const std::pair<Language, const char*> cases[] = {
      {Language::ChineseSimplified, "zh-cn"},
      {Language::ChineseTraditional, "zh-tw"},
      {Language::English, "en-us"},
      {Language::Unspecified, "en-us"},
  };
  for (const auto& [language, variant] : cases) EXPECT_EQ(ProcedureLaunch::VariantOf(language), variant);
}

TEST(LaunchVariantTest, EditorResourceModeSetsNoVariantAndGoesStraightToThePreload) {
  GameHarness game;
  // The mode must be in place before the launch procedure looks at it, so it is set before the
  // test runs any frames.
  GameEntry::Base->SetEditorResourceMode(true);
  ASSERT_TRUE(game.RunUntil([] { return GameEntry::Procedure->currentProcedureName() == "Corvel.ProcedurePreload"; },
                            10));
  EXPECT_TRUE(game.log().Contains(LogLevel::Info, "Editor resource mode detected."));
  // The two absent lines show that neither the variant step nor the resource initialisation was
  // passed on the way to the preload.
  EXPECT_FALSE(game.log().Contains("Init current variant complete."));
  EXPECT_FALSE(game.log().Contains("Init resources complete."));
  EXPECT_EQ(GameEntry::Resource->currentVariant(), "");
}

TEST(SplashTest, PackageModeInitialisesTheResourcesBeforeThePreload) {
  GameHarness game;
  // The test relies on the mode the game boots with and stops here if that is no longer Package.
  ASSERT_EQ(GameEntry::Resource->resourceMode(), ResourceMode::Package);
  ASSERT_TRUE(game.RunUntil([] { return GameEntry::Procedure->currentProcedureName() == "Corvel.ProcedurePreload"; },
                            10));
  EXPECT_TRUE(game.log().Contains(LogLevel::Info, "Package resource mode detected."));
  EXPECT_TRUE(game.log().Contains(LogLevel::Info, "Init resources complete."));
  EXPECT_FALSE(game.log().Contains("Updatable resource mode detected."));
}

TEST(SplashTest, UpdatableModeAsksForTheVersionCheckAndStaysWithoutIt) {
  GameHarness game;
  // Set before any frames are run, because the splash chooses its path by this mode.
  GameEntry::Resource->SetResourceMode(ResourceMode::Updatable);
  game.RunFrames(10);
  EXPECT_TRUE(game.log().Contains(LogLevel::Info, "Updatable resource mode detected."));
  // The expected result depends on which procedures are registered. Without the version check the
  // splash has nowhere to go and stays current; with it, the splash must have been left within the
  // ten frames.
  if (!GameEntry::Procedure->HasProcedure("Corvel.ProcedureCheckVersion")) {
    EXPECT_EQ(GameEntry::Procedure->currentProcedureName(), "Corvel.ProcedureSplash");
  } else {
    EXPECT_NE(GameEntry::Procedure->currentProcedureName(), "Corvel.ProcedureSplash");
  }
  // Whichever branch applied, the initialisation that belongs to package mode must not have run.
  EXPECT_FALSE(game.log().Contains("Init resources complete."));
}

TEST(GameFrameworkSetupTest, TheProcedureListStartsAtLaunchAndHoldsOnlyRegisteredProcedures) {
  const std::vector<std::string> names = GameFrameworkSetup::ProcedureNames();
  // Stops the test on an empty list, since calling front() on an empty vector is undefined.
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), GameFrameworkSetup::EntranceProcedure);
  // Checks for a minimum only, so the list may hold further procedures.
  for (const char* expected : {"Corvel.ProcedureSplash", "Corvel.ProcedureInitResources", "Corvel.ProcedurePreload",
                               "Corvel.ProcedureLoadingScene", "Corvel.ProcedureMenu"})
    EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
  // The list holds plain strings, so a misspelt or unregistered name compiles; looking each one up
  // by name catches it here without booting a game.
  for (const auto& name : names)
    EXPECT_TRUE(Platform::Framework::ProcedureComponent::FindProcedureType(name).has_value()) << name;
}

}  // namespace
}  // namespace Corvel
