// ProcedureLoadingScene and ProcedureMenu on the whole game booted headless, with a scene table
// whose game scene names the menu procedure: the loaded scene's procedure is entered, and a
// change-scene request goes back through the loading procedure.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/rows/DataTableFile.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/FsmBase.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/SceneComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/SoundComponent.h"
#include "shell/assets/SoundExtension.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/ChangeSceneEventArgs.h"
#include "shell/procedures/ProcedureLoadingScene.h"
#include "shell/procedures/ProcedureMenu.h"
#include "tests/support/GameHarness.h"

namespace Corvel {
namespace {

using Platform::LogLevel;
using Testing::GameHarness;

const char* kMainScene = "Assets/GameMain/Scenes/Main/Main.scene";

std::string CurrentProcedure() { return GameEntry::Procedure->currentProcedureName(); }

class ProcedureLoadingSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    package_ = GameHarness::CopyPackage("menu-scene");
    auto rows = DataTableFile::ParseText(
        "Scene", "\t1\tlauncher\tLauncher\t1\tProcedureMenu\n\t2\tgame scene\tMain\t2\tProcedureMenu\n");
    DataTableFile::WriteBytesFile(rows, std::filesystem::path(package_) / "GameMain/DataTables/Scene.bytes");
    userDir_ = GameHarness::MakeTempDir("menu-scene-user");
    Platform::Framework::SettingComponent settings;
    settings.SetFilePath(userDir_);
    settings.SetBool("Agreement", true);
    settings.Save();
  }
  void TearDown() override {
    std::filesystem::remove_all(package_);
    std::filesystem::remove_all(userDir_);
  }

  std::string package_;
  std::string userDir_;
};

TEST_F(ProcedureLoadingSceneTest, TheSceneRowsProcedureIsEnteredAndAChangeRequestLoadsAgain) {
  GameHarness game({{package_}, userDir_});
  ASSERT_TRUE(game.RunUntil([] { return CurrentProcedure() == "Corvel.ProcedureMenu"; }, 900)) << CurrentProcedure();
  EXPECT_TRUE(GameEntry::Scene->SceneIsLoaded(kMainScene));
  EXPECT_TRUE(game.log().Contains(LogLevel::Info, std::string("Load scene '") + kMainScene + "' OK."));
  auto* loading = GameEntry::Procedure->GetProcedure<ProcedureLoadingScene>();
  EXPECT_EQ(loading->loadingSceneId, -1);  // cleared on leave
  EXPECT_FALSE(game.log().Contains(LogLevel::Warning, "Can not change state"));

  // Music that plays in the menu stops when the menu is left.
  SoundExtension::PlayMusic(*GameEntry::Sound, EnumSound::BGM);
  ASSERT_TRUE(SoundExtension::s_MusicSerialId.has_value());

  game.log().ClearLines();
  GameEntry::Event->Fire(nullptr, ChangeSceneEventArgs::Create(2, {}));
  game.RunFrames(1);  // delivered: the request is stored
  EXPECT_EQ(GameEntry::Procedure->procedureFsm()->GetData<int>("NextSceneId"), 2);
  ASSERT_TRUE(game.RunUntil([] { return CurrentProcedure() == "Corvel.ProcedureLoadingScene"; }, 3));
  EXPECT_FALSE(SoundExtension::s_MusicSerialId.has_value());

  // Back in the menu after the scene was unloaded and loaded again.
  ASSERT_TRUE(game.RunUntil([] { return CurrentProcedure() == "Corvel.ProcedureMenu"; }, 100));
  EXPECT_TRUE(GameEntry::Scene->SceneIsLoaded(kMainScene));
  EXPECT_TRUE(game.log().Contains(LogLevel::Info, std::string("Load scene '") + kMainScene + "' OK."));
  EXPECT_FALSE(GameEntry::Procedure->GetProcedure<ProcedureMenu>()->changeScene);
}

}  // namespace
}  // namespace Corvel
