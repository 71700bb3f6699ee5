// Whole-game start-up, headless: language, consent gate, progress fill, groups, scene loading.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/rows/DataTableFile.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/framework/FsmBase.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/SceneComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/ui/Slider.h"
#include "shell/entry/GameEntry.h"
#include "shell/forms/UIAgreementForm.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/forms/UIUpdateResourceForm.h"
#include "shell/procedures/ProcedureLoadingScene.h"
#include "shell/procedures/ProcedurePreload.h"
#include "tests/support/GameHarness.h"

namespace Corvel {
namespace {

using Platform::LogLevel;
using Testing::GameHarness;

// The tests boot the game in-process with GameHarness, step it frame by frame and check the
// running procedure, the stored settings and the log. The preload procedure waits at the consent
// form, fills its progress over scaled time and hands over to the scene-loading procedure, which
// leads to the level. The helpers read live state through GameEntry on each call, so they need a
// running harness. The last two tests damage a copy of the package before the game starts.
const char* kMainScene = "Assets/GameMain/Scenes/Main/Main.scene";

std::string CurrentProcedure() { return GameEntry::Procedure->currentProcedureName(); }

ProcedurePreload* Preload() { return GameEntry::Procedure->GetProcedure<ProcedurePreload>(); }

// False both while the preload procedure cannot be found and while its form is closed, so RunUntil
// can poll it from the first frame.
bool ConsentShown() { return Preload() && Preload()->m_UIAgreementForm != nullptr; }

// Call this only once ConsentShown() is true, because the procedure and its form are used without
// a check. Null means that the form has no child at that path.
Platform::GameObject* AcceptButton() {
  auto* form = Preload()->m_UIAgreementForm;
  auto* accept = form->transform().Find("popup_bg/Accept");
  return accept ? &accept->gameObject() : nullptr;
}

}  // namespace

TEST(StartUp, FirstStartWaitsForConsentThenLoadsTheGameScene) {
  GameHarness game;
  ASSERT_TRUE(game.RunUntil(ConsentShown, 600)) << CurrentProcedure();
  // The fallback 0 differs from the expected 10, so a setting that was never stored fails the
  // check.
  EXPECT_EQ(GameEntry::Setting->GetInt("Setting.Language", 0), 10);
  {
    Platform::Framework::SettingComponent reread;  // the value was saved, not only set
    reread.SetFilePath(game.userDir());
    EXPECT_EQ(reread.GetInt("Setting.Language", 0), 10);
  }

  // Nothing moves while the form waits, however many frames run.
  game.RunFrames(300);
  EXPECT_EQ(CurrentProcedure(), "Corvel.ProcedurePreload");
  ASSERT_NE(Preload()->m_UpdateResourceForm, nullptr);
  EXPECT_EQ(Preload()->duration, 0.0f);

  // Accept by pointer input; the form goes on the next frame and the fill starts.
  Platform::GameObject* accept = AcceptButton();
  ASSERT_NE(accept, nullptr);
  ASSERT_TRUE(game.Click(*accept));
  // Consent is stored during the click itself, before another frame runs.
  EXPECT_TRUE(GameEntry::Setting->GetBool("Agreement", false));
  game.RunFrames(1);
  EXPECT_EQ(Preload()->m_UIAgreementForm, nullptr);
  float afterOne = Preload()->duration;
  EXPECT_NEAR(afterOne, 0.02f, 1e-6);

  // A time scale of 0 holds the fill.
  Platform::Time::SetTimeScale(0);
  game.RunFrames(50);
  // Exact equality is meant: 50 frames with zero scaled time must add nothing at all.
  EXPECT_EQ(Preload()->duration, afterOne);
  Platform::Time::SetTimeScale(1);

  // 2.5 s of scaled time at 0.02 s a frame: about 125 fill steps, then one frame to move on.
  int fillFrames = 1;
  while (Preload()->duration < ProcedurePreload::FillSeconds && fillFrames < 200) {
    game.RunFrames(1);
    ++fillFrames;
  }
  // One frame of slack allows for rounding when 0.02 is summed as a float.
  EXPECT_NEAR(fillFrames, 125, 1);
  // Reaching the full duration does not switch procedures in the same frame; the next frame does.
  EXPECT_EQ(CurrentProcedure(), "Corvel.ProcedurePreload");
  game.RunFrames(1);
  EXPECT_EQ(CurrentProcedure(), "Corvel.ProcedureLoadingScene");
  // The scene id travels to the next procedure as data on the state machine, not as an argument.
  EXPECT_EQ(GameEntry::Procedure->procedureFsm()->GetData("NextSceneId"), 2);
  EXPECT_TRUE(GameEntry::UI->HasUIGroup("Default"));

  ASSERT_TRUE(game.RunUntil([] { return GameEntry::Scene->SceneIsLoaded(kMainScene); }, 20));
  game.RunFrames(2);
  EXPECT_EQ(CurrentProcedure(), "Corvel.ProcedureLevel");
  EXPECT_FALSE(game.log().Contains(LogLevel::Warning, "Can not change state,scene procedure 'ProcedureLevel' error"));
  // The progress-bar copy outlives the preload until the main form has opened.
  ASSERT_TRUE(game.RunUntil(
      [] { return Platform::World::Current()->FindObjectOfType<UIUpdateResourceForm>(true) == nullptr; }, 20));
}

TEST(StartUp, SecondStartWithConsentStoredSkipsTheForm) {
  // The test makes the directory itself, so that it outlasts the first harness and can be passed
  // to the second.
  std::string userDir = GameHarness::MakeTempDir("second-start");
  {
    // The inner scope ends the first game before the second starts, as both are reached through
    // the same static GameEntry.
    GameHarness first({{}, userDir});
    ASSERT_TRUE(first.RunUntil(ConsentShown, 600));
    ASSERT_TRUE(first.Click(*AcceptButton()));
    first.RunFrames(2);
  }
  GameHarness second({{}, userDir});
  bool sawForm = false;
  ASSERT_TRUE(second.RunUntil(
      [&] {
        // The flag latches inside the polled condition, so a form that opened and closed again
        // before the loading scene would still be noticed.
        sawForm = sawForm || ConsentShown();
        return CurrentProcedure() == "Corvel.ProcedureLoadingScene";
      },
      800));
  EXPECT_FALSE(sawForm);
  std::filesystem::remove_all(userDir);
}

TEST(StartUp, DeclineQuits) {
  GameHarness game;
  ASSERT_TRUE(game.RunUntil(ConsentShown, 600));
  Preload()->m_UIAgreementForm->OnCancelButtonClick();
  // Only the request to quit is checked; the test process goes on.
  EXPECT_TRUE(Platform::Application::Current().quitRequested());
}

TEST(StartUp, MissingDefaultConfigLogsAndTheReloadWaits) {
  // The file is deleted from a copy, which leaves the real package whole for other tests.
  std::string package = GameHarness::CopyPackage("no-config");
  std::filesystem::remove(std::filesystem::path(package) / "GameMain/Configs/DefaultConfig.txt");
  GameHarness game({{package}, {}});
  // A fixed number of frames is run because the test shows that something does not happen: the
  // game stays in preload and the form never opens.
  game.RunFrames(400);
  EXPECT_EQ(CurrentProcedure(), "Corvel.ProcedurePreload");
  EXPECT_TRUE(game.log().Contains(LogLevel::Error, "Can not load config 'Assets/GameMain/Configs/DefaultConfig.txt' from "
                                                    "'Assets/GameMain/Configs/DefaultConfig.txt' with error message"));
  EXPECT_FALSE(ConsentShown());
  std::filesystem::remove_all(package);
}

TEST(StartUp, UnknownSceneIdLogsAndTheLoadingProcedureStays) {
  // A package whose scene table lacks row 2, the scene the preload always asks for.
  std::string package = GameHarness::CopyPackage("no-scene-2");
  auto rows = DataTableFile::ParseText("Scene", "\t1\tlauncher\tLauncher\t1\tProcedureMenu\n");
  DataTableFile::WriteBytesFile(rows, std::filesystem::path(package) / "GameMain/DataTables/Scene.bytes");
  std::string userDir = GameHarness::MakeTempDir("no-scene-2-user");
  {
    Platform::Framework::SettingComponent settings;
    settings.SetFilePath(userDir);
    // Consent is stored beforehand so the run passes the form without a tap. It has to be saved,
    // since the harness reads it from the user dir through another component.
    settings.SetBool("Agreement", true);
    settings.Save();
  }
  GameHarness game({{package}, userDir});
  ASSERT_TRUE(game.RunUntil([] { return CurrentProcedure() == "Corvel.ProcedureLoadingScene"; }, 800));
  // Twenty more frames give the procedure time to leave, which it must not do.
  game.RunFrames(20);
  EXPECT_EQ(CurrentProcedure(), "Corvel.ProcedureLoadingScene");
  EXPECT_TRUE(game.log().Contains(LogLevel::Warning, "Can not can scene data id :'2'."));
  std::filesystem::remove_all(package);
  std::filesystem::remove_all(userDir);
}

}  // namespace Corvel
