/*
 * Exercises a key-value settings store: typed setters and getters in memory, and saving to and
 * loading from a file in a temporary folder. SetFilePath both names the folder and loads what is
 * there, so a second component given the same folder shows what Save really wrote. The last test
 * gets its path from a running engine instead.
 */
#include "platform/framework/SettingComponent.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel::Platform::Framework {
namespace {

using Testing::TempDir;
namespace fs = std::filesystem;

TEST(SettingComponentTest, SavedSettingsSurviveARestartWithTheirTypes) {
  // The first store lives in its own block and is gone before the second loads, so the values can
  // only come from the file.
  TempDir dir;
  {
    SettingComponent first;
    first.SetFilePath(dir.path().string());
    EXPECT_EQ(first.Count(), 0);
    first.SetInt("Setting.Language", 10);
    first.SetBool("Agreement", true);
    first.SetFloat("Setting.MusicVolume", 0.8f);
    first.SetString("Setting.Name", "corvel");
    ASSERT_TRUE(first.Save());
  }
  SettingComponent second;
  second.SetFilePath(dir.path().string());
  EXPECT_EQ(second.GetInt("Setting.Language"), 10);
  EXPECT_TRUE(second.GetBool("Agreement"));
  // The default 1 differs from the saved 0.8, so a lost value could not pass unnoticed.
  EXPECT_FLOAT_EQ(second.GetFloat("Setting.MusicVolume", 1), 0.8f);
  EXPECT_EQ(second.GetString("Setting.Name"), "corvel");
  // Names come back in the order they were first set, not sorted: "Agreement" stays second.
  EXPECT_EQ(second.GetAllSettingNames(),
            (std::vector<std::string>{"Setting.Language", "Agreement", "Setting.MusicVolume", "Setting.Name"}));
}

TEST(SettingComponentTest, MissingOrMistypedSettingsGiveTheDefault) {
  SettingComponent settings;
  settings.SetString("text", "abc");
  settings.SetFloat("ratio", 0.5f);
  EXPECT_EQ(settings.GetInt("absent", 7), 7);
  EXPECT_EQ(settings.GetInt("text", 7), 7);
  // A float is not truncated to an int: 0.5 gives the default 7, not 0.
  EXPECT_EQ(settings.GetInt("ratio", 7), 7);
  EXPECT_FALSE(settings.GetBool("text"));
  EXPECT_FLOAT_EQ(settings.GetFloat("absent", 1), 1);
  EXPECT_TRUE(settings.RemoveSetting("text"));
  EXPECT_FALSE(settings.HasSetting("text"));
  EXPECT_FALSE(settings.RemoveSetting("text"));
}

TEST(SettingComponentTest, CorruptFileIsLoggedMovedAsideAndTheStoreStartsEmpty) {
  TempDir dir;
  const fs::path file = dir.path() / SettingComponent::kFileName;
  dir.Write(SettingComponent::kFileName, "{\"Agreement\": tru");
  // With ".bad" already taken, the corrupt file has to move to ".bad.1".
  dir.Write(std::string(SettingComponent::kFileName) + ".bad", "an older bad file");

  LogCapture log;
  SettingComponent settings;
  settings.SetFilePath(dir.path().string());
  EXPECT_EQ(settings.Count(), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "corrupt"));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(fs::exists(file.string() + ".bad.1")) << "the older .bad file must not be overwritten";

  // A corrupt file must not block later use: the emptied store can be filled, saved and reloaded.
  settings.SetBool("Agreement", true);
  ASSERT_TRUE(settings.Save());
  SettingComponent reloaded;
  reloaded.SetFilePath(dir.path().string());
  EXPECT_TRUE(reloaded.GetBool("Agreement"));
}

TEST(SettingComponentTest, SaveWithoutAPathIsAnError) {
  SettingComponent settings;
  LogCapture log;
  EXPECT_FALSE(settings.Save());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no settings file path"));
}

TEST(SettingComponentTest, AwakeUsesTheEnginesUserDirectory) {
  Testing::FrameworkTestRig rig;
  auto* settings = rig.Add<SettingComponent>();
  EXPECT_EQ(fs::path(settings->filePath()), rig.dir().path() / "user" / SettingComponent::kFileName);
  settings->SetInt("x", 1);
  EXPECT_TRUE(settings->Save());
  EXPECT_TRUE(fs::exists(settings->filePath()));
}

}  // namespace
}  // namespace Corvel::Platform::Framework
