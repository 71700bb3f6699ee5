// ProcedurePreload on the whole game booted headless with consent already given: the progress
// fill, the groups made from the data, the stored sound volumes, and a consent template that
// is missing or broken.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "data/rows/DataTableFile.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/World.h"
#include "platform/framework/FsmBase.h"
#include "platform/framework/ItemComponent.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/SoundComponent.h"
#include "platform/framework/SoundGroup.h"
#include "platform/framework/UIComponent.h"
#include "platform/framework/UIGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/entry/BuiltinDataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/forms/UIAgreementForm.h"
#include "shell/forms/UIUpdateResourceForm.h"
#include "shell/procedures/ProcedurePreload.h"
#include "tests/support/GameHarness.h"

namespace Corvel {
namespace {

using Platform::LogLevel;
using Platform::Framework::SettingComponent;
using Testing::GameHarness;

// Boots the whole game and follows the preload through its public state: the fill time, the
// consent form and the progress bar. The fixture saves consent to a settings file before the game
// is built, so its tests reach the fill without a form, while the consent tests start without that
// file and have to deal with the wait. Frames are run until a condition holds, within a limit, so
// no test depends on the exact frame of a change. After the fill the game data is loaded, the
// groups are made from it and the loading scene procedure takes over.
std::string CurrentProcedure() { return GameEntry::Procedure->currentProcedureName(); }
// Conditions polled from the first frame on either test this result for null or check first that
// the preload is the current procedure.
ProcedurePreload* Preload() { return GameEntry::Procedure->GetProcedure<ProcedurePreload>(); }

// Gives a failed assertion its context: the current procedure, then each logged message.
// GoogleTest evaluates the streamed text only on failure, so passing runs do not pay for it.
std::string DumpLog(GameHarness& game) {
  std::string out = CurrentProcedure() + "\n";
  for (const auto& line : game.log().Lines()) out += line.message + "\n";
  return out;
}

class ProcedurePreloadTest : public ::testing::Test {
 protected:
  // Consent given and a music volume chosen on an earlier run.
  void SetUp() override {
    userDir_ = GameHarness::MakeTempDir("preload");
    SettingComponent settings;
    settings.SetFilePath(userDir_);
    settings.SetBool("Agreement", true);
    settings.SetFloat("Setting.MusicVolume", 0.25f);
    // The game opens the file with its own component, so the values must be on disk before the
    // harness is built.
    settings.Save();
  }
  void TearDown() override { std::filesystem::remove_all(userDir_); }

  std::string userDir_;
};

TEST_F(ProcedurePreloadTest, TheBarShowsTheFillShareAndTheGroupsComeFromTheData) {
  GameHarness game({{}, userDir_});
  // Waiting for a duration above 0 makes sure that at least one fill frame has been drawn before
  // the bar is compared.
  ASSERT_TRUE(game.RunUntil([] { return CurrentProcedure() == "Corvel.ProcedurePreload" && Preload()->duration > 0; },
                            800)) << DumpLog(game);
  EXPECT_EQ(Preload()->m_UIAgreementForm, nullptr);  // consent stored: never shown
  Platform::Slider* bar = Preload()->m_UpdateResourceForm->ProgressSlider();
  ASSERT_NE(bar, nullptr);
  // Every fill frame shows duration / 2.5, the value after that frame's addition.
  for (int frame = 0; frame < 30; ++frame) {
    EXPECT_FLOAT_EQ(bar->value(), Preload()->duration / ProcedurePreload::FillSeconds);
    // These thirty frames must end before the fill does, because the next check expects that no
    // group is registered yet.
    game.RunFrames(1);
  }
  // Nothing is registered before the fill ends.
  EXPECT_FALSE(GameEntry::UI->HasUIGroup("Default"));
  // The pointer is kept and read again after the change of procedure, when the camera is expected
  // to be switched off but still there.
  Platform::GameObject* firstCamera = Platform::World::Current()->FindIncludingInactive("FirstCamera");
  ASSERT_NE(firstCamera, nullptr);
  EXPECT_TRUE(firstCamera->activeSelf());

  ASSERT_TRUE(game.RunUntil([] { return CurrentProcedure() == "Corvel.ProcedureLoadingScene"; }, 200));
  // The duration keeps its value after the procedure is left. It may exceed the fill time, since
  // the last frame adds its whole step.
  EXPECT_GE(Preload()->duration, ProcedurePreload::FillSeconds);
  EXPECT_FALSE(firstCamera->activeSelf());
  // The scene to load is handed to the next procedure as data on the state machine, not as an
  // argument.
  EXPECT_EQ(GameEntry::Procedure->procedureFsm()->GetData<int>("NextSceneId"), 2);

  // UI groups with the depths of their rows.
  const std::pair<const char*, int> uiGroups[] = {{"Default", 1}, {"Popup", 2}, {"Guide", 3},
                                                  {"Tips", 4},    {"Mask", 5},  {"Top", 6}};
  for (const auto& [name, depth] : uiGroups) {
    auto* group = GameEntry::UI->GetUIGroup(name);
    ASSERT_NE(group, nullptr) << name;
    EXPECT_EQ(group->Depth(), depth) << name;
  }
  EXPECT_TRUE(GameEntry::Item->HasItemGroup("Default"));

  // The stored volume replaces the row's; a group without one gets 1, written back and saved.
  EXPECT_FLOAT_EQ(GameEntry::Sound->GetSoundGroup("Music")->Volume(), 0.25f);
  // A second component reads the file while the game is still running, which shows that the
  // default volumes were really saved.
  SettingComponent reread;
  reread.SetFilePath(userDir_);
  for (const char* group : {"SFX", "SFX/UI"}) {
    EXPECT_FLOAT_EQ(GameEntry::Sound->GetSoundGroup(group)->Volume(), 1.0f) << group;
    // The group name goes into the key unchanged, slash included: SFX/UI gives
    // "Setting.SFX/UIVolume".
    EXPECT_TRUE(reread.HasSetting(std::string("Setting.") + group + "Volume")) << group;
  }
  // The volume from the earlier run must survive the writing of defaults; a lost key would show as
  // -1.
  EXPECT_FLOAT_EQ(reread.GetFloat("Setting.MusicVolume", -1), 0.25f);
}

TEST(ProcedurePreloadConsentTest, AMissingConsentTemplateIsLoggedOnceAndThePreloadWaits) {
  GameHarness game;
  GameEntry::BuiltinData->SetAgreementFormTemplate(nullptr);
  // Runs long enough for a message logged on every frame to show up as a count far above 1.
  game.RunFrames(300);
  EXPECT_EQ(CurrentProcedure(), "Corvel.ProcedurePreload");
  EXPECT_EQ(Preload()->m_UIAgreementForm, nullptr);
  int missing = 0;
  for (const auto& line : game.log().Lines())
    if (line.message.find("The consent form template is missing") != std::string::npos) ++missing;
  EXPECT_EQ(missing, 1);
  // The fill does not begin while consent is outstanding, so no time has been added.
  EXPECT_EQ(Preload()->duration, 0.0f);
}

TEST(ProcedurePreloadConsentTest, ATemplateWithoutTheFormComponentIsCopiedOnlyOnce) {
  GameHarness game;
  GameEntry::BuiltinData->SetAgreementFormTemplate(
      Platform::ObjectTemplate::Parse("BrokenConsent", R"({"name": "BrokenConsent", "components": []})"));
  ASSERT_TRUE(game.RunUntil([] { return Preload() && Preload()->m_UIAgreementForm != nullptr; }, 600));
  // A new attempt on each of these frames would leave more than one copy among the root objects.
  game.RunFrames(20);
  int copies = 0;
  for (Platform::GameObject* root : Platform::World::Current()->RootObjects())
    if (root->name() == "BrokenConsent") ++copies;
  EXPECT_EQ(copies, 1);
  EXPECT_TRUE(game.log().Contains(LogLevel::Error, "has no UIAgreementForm"));

  // Accepting on the stand-in still lets the start go on.
  Preload()->m_UIAgreementForm->OnYesButtonClick();
  ASSERT_TRUE(game.RunUntil([] { return CurrentProcedure() == "Corvel.ProcedureLoadingScene"; }, 300));
  copies = 0;
  for (Platform::GameObject* root : Platform::World::Current()->RootObjects())
    if (root->name() == "BrokenConsent") ++copies;
  // Accepting also removes the copied object, although it brought no form component of its own.
  EXPECT_EQ(copies, 0);
}

// Tells a message logged once from one that repeats, which Contains cannot do. A line counts once,
// however often the fragment occurs in it.
int CountLines(GameHarness& game, const std::string& fragment) {
  int count = 0;
  for (const auto& line : game.log().Lines())
    if (line.message.find(fragment) != std::string::npos) ++count;
  return count;
}

TEST(ProcedurePreloadConsentTest, AHeadlessRunSaysOnceThatItWaitsForConsentAndHowToGiveIt) {
  GameHarness game;
  ASSERT_TRUE(game.RunUntil([] { return Preload() && Preload()->m_UIAgreementForm != nullptr; }, 600));
  game.RunFrames(200);
  EXPECT_EQ(CountLines(game, "The game waits for consent"), 1) << DumpLog(game);
  // The hint is a script line that works as written.
  EXPECT_TRUE(game.log().Contains(LogLevel::Warning, std::string("click ") + ProcedurePreload::AcceptButtonPath));
  // Goes through the button at the path named in the hint, so a wrong path fails here even if the
  // form itself works.
  EXPECT_TRUE(game.Click(ProcedurePreload::AcceptButtonPath));
  EXPECT_TRUE(game.RunUntil([] { return CurrentProcedure() == "Corvel.ProcedureLoadingScene"; }, 300));
}

TEST_F(ProcedurePreloadTest, ABrokenReferenceInTheDataIsLoggedOnceWithItsRowAndTheLoadIsNotRetried) {
  // A Sound row that names a sound group the SoundGroup table lacks.
  std::string package = GameHarness::CopyPackage("preload-broken-sound");
  // Only the Sound table of the copied package is replaced; the source table is read and edited in
  // memory.
  const auto tables = std::filesystem::path(package) / "GameMain/DataTables";
  std::ifstream source(std::filesystem::path(CORVEL_SOURCE_DIR) / "assets/GameMain/DataTables/Sound.txt");
  std::string text((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
  const std::string good = "\t2002\t\tattack_1\t2002\t2\t4\n";
  // Stops here if the row has changed in the source table, because replace() throws when given
  // npos as its position.
  ASSERT_NE(text.find(good), std::string::npos) << text;
  // Changes the sound group id from 2 to 99, the number that the expected error names.
  text.replace(text.find(good), good.size(), "\t2002\t\tattack_1\t2002\t99\t4\n");
  DataTableFile::WriteBytesFile(DataTableFile::ParseText("Sound", text), tables / "Sound.bytes");

  GameHarness game({{package}, userDir_});
  ASSERT_TRUE(game.RunUntil([] { return Preload() && Preload()->duration >= ProcedurePreload::FillSeconds; }, 800))
      << DumpLog(game);
  // Leaves time for a second load, which would raise the count of failure lines above 1.
  game.RunFrames(100);
  EXPECT_EQ(CurrentProcedure(), "Corvel.ProcedurePreload");
  EXPECT_EQ(CountLines(game, "Loading the game data failed"), 1) << DumpLog(game);
  EXPECT_TRUE(game.log().Contains(LogLevel::Error, "Sound row 2002: Can not find SoundGroup id :99")) << DumpLog(game);
  std::filesystem::remove_all(package);
}

}  // namespace
}  // namespace Corvel
