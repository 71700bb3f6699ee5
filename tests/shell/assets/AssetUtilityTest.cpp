/*
 * Pins down the asset paths the shell builds from short names. Most are pure string building and
 * are checked from a table without an engine. The dictionary path also depends on the current
 * language, which is read through GameEntry, so its test needs a rig with a localization
 * component. The expected texts are written out in full, so a changed folder or extension shows up
 * here.
 */
#include "shell/assets/AssetUtility.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/framework/LocalizationComponent.h"
#include "shell/entry/GameEntry.h"
#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel {
namespace {

// Holds the call as a function, so each row can use a different method and different arguments.
struct PathCase {
  const char* what;
  std::function<std::string()> make;
  const char* expected;
};

TEST(AssetUtilityTest, BuildsEveryTemplatePath) {
  // The flag picks the extension: false gives ".txt" and true gives ".bytes". A scene name is used
  // twice, as folder and as file, so "Main" becomes "Main/Main.scene". Names may contain spaces or
  // subfolders and go in unchanged, and the folder rows end without a slash or extension.
  const std::vector<PathCase> cases{
      {"config text", [] { return AssetUtility::GetConfigAsset("DefaultConfig", false); }, "Assets/GameMain/Configs/DefaultConfig.txt"},
      {"config bytes", [] { return AssetUtility::GetConfigAsset("DefaultConfig", true); }, "Assets/GameMain/Configs/DefaultConfig.bytes"},
      {"table text", [] { return AssetUtility::GetDataTableAsset("Unit", false); }, "Assets/GameMain/DataTables/Unit.txt"},
      {"table bytes", [] { return AssetUtility::GetDataTableAsset("Unit", true); }, "Assets/GameMain/DataTables/Unit.bytes"},
      {"font", [] { return AssetUtility::GetFontAsset("MontserratAlternates-Black-11 SDF"); },
       "Assets/GameMain/Res/Fonts/MontserratAlternates-Black-11 SDF.font"},
      {"font material", [] { return AssetUtility::GetFontMaterialAsset("CangErYuMoW04-CN-Min SDF dark"); },
       "Assets/GameMain/Res/Fonts/CangErYuMoW04-CN-Min SDF dark.mat"},
      {"scene", [] { return AssetUtility::GetSceneAsset("Main"); }, "Assets/GameMain/Scenes/Main/Main.scene"},
      {"music", [] { return AssetUtility::GetMusicAsset("BGM"); }, "Assets/GameMain/Music/BGM.mp3"},
      {"sound", [] { return AssetUtility::GetSoundAsset("button"); }, "Assets/GameMain/Sounds/button.wav"},
      {"entity", [] { return AssetUtility::GetEntityAsset("UnitWarrior"); }, "Assets/GameMain/Entities/UnitWarrior.template"},
      {"form", [] { return AssetUtility::GetUIFormAsset("UIMainForm"); }, "Assets/GameMain/UI/UIForms/UIMainForm.template"},
      {"form sound", [] { return AssetUtility::GetUISoundAsset("click"); }, "Assets/GameMain/UI/UISounds/click.wav"},
      {"atlas", [] { return AssetUtility::GetUIAtlasAsset("Icons"); }, "Assets/GameMain/Res/Atlas/Icons.atlas"},
      {"skeleton folder", [] { return AssetUtility::GetSkeletonDataDirectory("Units"); }, "Assets/GameMain/Res/Skeletons/Units"},
      {"skeleton", [] { return AssetUtility::GetSkeletonDataAsset("Units/warrior"); },
       "Assets/GameMain/Res/Skeletons/Units/warrior.skeleton"},
      {"UI material", [] { return AssetUtility::GetUIMaterialAsset("UIGray"); }, "Assets/GameMain/Res/Materials/UI/UIGray.mat"},
      {"template folder", [] { return AssetUtility::GetPrefabDirectory("BattleBg"); }, "Assets/GameMain/Res/BattleBg"},
      {"template", [] { return AssetUtility::GetPrefabAsset("BattleBg/bg_1"); }, "Assets/GameMain/Res/BattleBg/bg_1.template"},
  };
  // A mismatch doesn't stop the loop, so one run shows all wrong rows, each labelled by what.
  for (const auto& c : cases) EXPECT_EQ(c.make(), c.expected) << c.what;
}

TEST(AssetUtilityTest, DictionaryFolderFollowsTheCurrentLanguage) {
  Platform::Framework::Testing::FrameworkTestRig rig;
  auto* localization = rig.Add<Platform::Framework::LocalizationComponent>();
  // The path builder finds the language through this static pointer, so it is set before the first
  // call.
  GameEntry::Localization = localization;
  // No language has been set yet, so this also shows that the component starts in English. The
  // text form of a dictionary is ".json", unlike the ".txt" of configs and tables.
  EXPECT_EQ(AssetUtility::GetDictionaryAsset("Default", false), "Assets/GameMain/Localization/English/Dictionaries/Default.json");
  localization->SetLanguage(Platform::Framework::Language::ChineseSimplified);
  EXPECT_EQ(AssetUtility::GetDictionaryAsset("Default", true),
            "Assets/GameMain/Localization/ChineseSimplified/Dictionaries/Default.bytes");
  // Cleared before the rig leaves scope, so that later tests don't find a component of an engine
  // that is gone.
  GameEntry::Localization = nullptr;
}

}  // namespace
}  // namespace Corvel
