// The daily-task banner, the battle pass (both tabs) and the bless popup drawn in a window on
// SDL's offscreen driver from the booted game, read back and checked: each is drawn art, each
// differs from the others, and a switch to Chinese draws the pass in Chinese. The frames are kept
// in the build dir (meta-<page>.png) for a look.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "data/player/DailyTask.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/render/SdlRenderer.h"
#include "platform/services/LocalizationPackage.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIRenderer.h"
#include "screens/meta/bless/UIBlessForm.h"
#include "screens/meta/pass/UIPassForm.h"
#include "screens/meta/tasks/UIDailyTaskForm.h"
#include "shell/events/LanguageChangeEventArgs.h"
#include "tests/screens/meta/MetaFormRig.h"

namespace Corvel {
namespace {

namespace fs = std::filesystem;

// Sole owner of its surface. A failed conversion leaves image null, which the test checks before
// it reads any pixel.
struct Shot {
  SDL_Surface* image = nullptr;
  ~Shot() {
    if (image) SDL_FreeSurface(image);
  }
  const Uint8* At(int x, int y) const { return static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4; }
  // Packs red, green and blue into one int for each third pixel across and down, 130000 samples on
  // a full frame, and leaves alpha out.
  int DistinctColours() const {
    std::set<int> seen;
    for (int y = 0; y < image->h; y += 3)
      for (int x = 0; x < image->w; x += 3) seen.insert(At(x, y)[0] << 16 | At(x, y)[1] << 8 | At(x, y)[2]);
    return static_cast<int>(seen.size());
  }
  // Share of sampled pixels that differ clearly from the other shot.
  double DifferenceTo(const Shot& other) const {
    int differ = 0, total = 0;
    for (int y = 0; y < image->h; y += 4)
      for (int x = 0; x < image->w; x += 4, ++total) {
        const Uint8 *a = At(x, y), *b = other.At(x, y);
        // Adds 1 when the three channel differences together pass 40, so small shading noise is
        // not counted: 15 + 15 + 10 = 40 is still the same, 41 is not. Both shots must have the
        // same size.
        differ += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 40;
      }
    return static_cast<double>(differ) / total;
  }
};

// Gives an empty string when the file cannot be opened; the ASSERT_TRUE around ParseData is where
// that would be noticed.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class MetaScreenshotTest : public Testing::MetaFormRig {
 protected:
  void SetUp() override {
    // SDL picks its video driver when video starts, so the variable must be in place before
    // Create.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window = Platform::SdlRenderer::Create({});
    if (!window) GTEST_SKIP() << "SDL's offscreen video driver is not available";
    MetaFormRig::SetUp();
  }
  // Draws the UI alone, onto a black frame, with a renderer that lives for this one call; no
  // render system takes part. Null means the PNG could not be written or read back, and the caller
  // stores it for the checks at the end.
  std::unique_ptr<Shot> Take(const std::string& page) {
    game.RunFrames(2);
    // Clears the frame, so nothing of the previous page is left where the next one draws nothing.
    window->BeginFrame(Platform::Color::Black());
    Platform::UIRenderer ui;
    ui.Draw(*window, &game.engine().world());
    window->EndFrame();
    const fs::path path = fs::path(CORVEL_BINARY_DIR) / ("meta-" + page + ".png");
    if (!window->SaveScreenshot(path.string())) return nullptr;
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (loaded == nullptr) return nullptr;
    auto shot = std::make_unique<Shot>();
    shot->image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return shot;
  }
  // What the language switch does: the chosen language's dictionaries replace the texts.
  void SwitchToChinese() {
    auto* localization = GameEntry::Localization;
    localization->SetLanguage(Platform::Framework::Language::ChineseSimplified);
    Platform::LocalizationPackage::Instance().SetCurrentLanguage(Platform::LocalizationPackage::ChineseSimplified);
    // Without this the English words would still be in the table when the two dictionaries are
    // read in.
    localization->RemoveAllRawStrings();
    const fs::path assets = fs::path(CORVEL_SOURCE_DIR) / "assets/GameMain";
    ASSERT_TRUE(localization->ParseData(ReadFile(assets / "BuiltinData/DefaultDictionary.json")));
    ASSERT_TRUE(localization->ParseData(ReadFile(assets / "Localization/ChineseSimplified/Dictionaries/Default.json")));
    // Fired last, when the new words are already in the table, so a form that reacts to it finds
    // them there.
    Fire(LanguageChangeEventArgs::Create());
  }
  // The package's instance is shared by the tests in this process, so Chinese must not stay behind
  // after this one.
  void TearDown() override {
    if (GameEntry::Localization != nullptr)
      Platform::LocalizationPackage::Instance().SetCurrentLanguage(Platform::LocalizationPackage::English);
  }

  std::unique_ptr<Platform::SdlRenderer> window;
};

TEST_F(MetaScreenshotTest, EveryPageAndPopupIsDrawnAndEachIsItsOwn) {
  record().userExp = 560;
  // Claimed rewards and experience are in the record before the pass opens, so its first frame
  // already shows a pass in progress.
  record().passMissionRewardDic[1] = {true, true};
  record().ticketSkipAd = 0;
  std::map<std::string, std::unique_ptr<Shot>> shots;

  record().dailyTasks = {Data::DailyTask(5, 10, 50), Data::DailyTask(6, 4, 1)};
  record().dailyTasks[0].currentCount = 12;
  record().currentDailyTaskIndex = 0;
  // Dated now together with the tasks made by hand, so that the record's tasks and their update
  // time agree when the banner opens.
  record().lastUpdateDailyTaskTime = Platform::DateTime::Now();
  auto* banner = Open<UIDailyTaskForm>(EnumUIForm::UIDailyTaskForm);
  ASSERT_NE(banner, nullptr);
  shots["daily-task"] = Take("daily-task");
  banner->Close(true);

  auto* pass = Open<UIPassForm>(EnumUIForm::UIPassForm);
  ASSERT_NE(pass, nullptr);
  shots["pass-rewards"] = Take("pass-rewards");
  // The pass opens on its rewards tab; a real click on the toggle brings up the missions, so the
  // switch between the tabs is tried as well.
  ASSERT_TRUE(game.Click(pass->taskToggle()->gameObject()));
  shots["pass-missions"] = Take("pass-missions");
  pass->Close(true);

  // Started 600 s ago, so attack is in the middle of its countdown, while health offers its free
  // activation. The popup thus shows different cell states in one frame.
  record().blessDic.at(Data::EnumBlessType::Attack).lastActiveTime = Platform::DateTime::Now().ToUnixSeconds() - 600;
  record().blessDic.at(Data::EnumBlessType::Health).canFreeActive = true;
  auto* bless = Open<UIBlessForm>(EnumUIForm::UIBlessForm);
  ASSERT_NE(bless, nullptr);
  shots["bless"] = Take("bless");
  bless->Close(true);
  // Lets the bless popup finish closing before the words are changed.
  game.RunFrames(1);

  SwitchToChinese();
  // Opened anew after the switch and left on the rewards tab, so the frame can be set against the
  // English one of the same tab.
  pass = Open<UIPassForm>(EnumUIForm::UIPassForm);
  ASSERT_NE(pass, nullptr);
  auto* title = pass->transform().Find("popup_bg/titleBg/TitleText")->gameObject().GetComponent<Platform::Text>();
  EXPECT_EQ(title->text(), "战斗通行证");
  // The mission rows hold their text although the rewards tab is showing, so this can be read
  // without a click on the toggle.
  EXPECT_EQ(pass->missionRows()[0].missonText->text(), "击败 100 个敌人");
  shots["pass-chinese"] = Take("pass-chinese");

  // The null and size asserts come first because the colour count and the comparisons read pixels
  // without checking.
  for (const auto& [page, shot] : shots) {
    ASSERT_TRUE(shot && shot->image) << page;
    ASSERT_EQ(shot->image->w, 750) << page;
    ASSERT_EQ(shot->image->h, 1560) << page;
    EXPECT_GT(shot->DistinctColours(), 400) << page << " is nearly blank";
  }
  // The 5 shots make 10 pairs. The bound is low, 0.002 of 73320 samples or at least 147, because a
  // small banner or a change of words alters little of the frame. The check after the loop sets
  // the other limit: the two passes may differ in fewer than 14664 samples, so a broken layout
  // would show.
  for (auto a = shots.begin(); a != shots.end(); ++a)
    for (auto b = std::next(a); b != shots.end(); ++b)
      EXPECT_GT(a->second->DifferenceTo(*b->second), 0.002) << a->first << " looks like " << b->first;
  // The Chinese pass differs from the English one in its words only.
  EXPECT_LT(shots["pass-chinese"]->DifferenceTo(*shots["pass-rewards"]), 0.2);
}

}  // namespace
}  // namespace Corvel
