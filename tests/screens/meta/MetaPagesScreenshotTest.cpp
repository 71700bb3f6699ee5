// The workshop, dungeon-event and research pages and their popups drawn in the window (SDL's
// offscreen driver), each checked to be drawn and unlike the others; one page again in Chinese.
// The frames are kept in the build dir (meta-<name>.png) for a look.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/framework/LocalizationComponent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/services/LocalizationPackage.h"
#include "platform/ui/UIRenderer.h"
#include "screens/meta/dungeons/UIDungeonPrepareForm.h"
#include "screens/meta/dungeons/UIDungeonRewardForm.h"
#include "screens/meta/dungeons/UIDungeonsForm.h"
#include "screens/meta/workshop/UIBattleUpgradeDetailPopupForm.h"
#include "screens/meta/workshop/UIBattleUpgradeForm.h"
#include "screens/meta/workshop/UIUnlockUIBattleUpgradeRewardForm.h"
#include "shell/forms/UIDungeonParam.h"
#include "shell/forms/UIDungeonRewardParam.h"
#include "tests/screens/meta/MetaPagesRig.h"

namespace Corvel {
namespace {

namespace fs = std::filesystem;

// Owns its SDL surface and frees it when destroyed. Shots are passed about by unique_ptr, since a
// copied Shot would free the same surface twice. image stays null if the conversion in Take fails,
// so check it before calling At.
struct Shot {
  std::string name;
  SDL_Surface* image = nullptr;
  ~Shot() {
    if (image) SDL_FreeSurface(image);
  }
  // Valid for surfaces of four bytes a pixel, which is what Take converts to. Rows are stepped by
  // pitch, not by width * 4, because SDL may pad a row; pixel (8, 0) starts at byte 32. There is
  // no bounds check.
  const Uint8* At(int x, int y) const { return static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4; }
};

// A file that cannot be opened gives an empty string rather than an error. It then shows up at the
// parser: nlohmann's parse throws on empty text.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class MetaPagesScreenshot : public Testing::MetaPagesRig {
 protected:
  void SetUp() override {
    // Has to be set before the window is created, because SDL reads the variable when its video
    // subsystem starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window = Platform::SdlRenderer::Create({});
    // GTEST_SKIP returns from SetUp, so neither the rig's SetUp nor the render system follows.
    // TearDown still runs after a skip, which is why it tests system before detaching.
    if (!window) GTEST_SKIP() << "SDL's offscreen video driver is not available";
    MetaPagesRig::SetUp();
    system = std::make_unique<Platform::RenderSystem>(window.get());
    ui.Attach(system.get());
  }
  void TearDown() override {
    if (system) ui.Detach();
    // The language package is reached through a shared instance that outlives this test, so
    // English is put back for tests that run later in the same process. This comes before the
    // rig's own TearDown.
    UseLanguage(Platform::LocalizationPackage::English);
    MetaPagesRig::TearDown();
  }

  // Goes through the saved PNG, so the checks read the same picture that is left in the build dir.
  // Returns null when saving or loading fails; the test looks for that at its end instead of here.
  std::unique_ptr<Shot> Take(const std::string& name) {
    game.RunFrames(3);
    system->Render();
    const fs::path path = fs::path(CORVEL_BINARY_DIR) / ("meta-" + name + ".png");
    if (!window->SaveScreenshot(path.string())) return nullptr;
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (loaded == nullptr) return nullptr;
    auto shot = std::make_unique<Shot>();
    shot->name = name;
    // Whatever pixel format the PNG loads with, the copy has bytes in the order R, G, B, A, which
    // At and the colour sums rely on.
    shot->image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return shot;
  }
  // Popups come before the pages they open over. Forms that are not open are passed over, so this
  // can be called after any step.
  void CloseAll() {
    for (EnumUIForm id : {EnumUIForm::UIBattleUpgradeDetailPopupForm, EnumUIForm::UIUnlockUIBattleUpgradeRewardForm,
                          EnumUIForm::UIBattleUpgradeForm, EnumUIForm::UIDungonRewardForm, EnumUIForm::UIDungonPrepareForm,
                          EnumUIForm::UIDungeonsForm})
      if (IsOpen(id)) Close(id);
  }
  // The language's words from its own dictionary, English where it has none yet (as the game
  // does for words not translated).
  void UseLanguage(int language) {
    auto& package = Platform::LocalizationPackage::Instance();
    package.SetCurrentLanguage(language);
    auto* localization = GameEntry::Localization;
    if (localization == nullptr) return;
    localization->SetLanguage(Platform::LocalizationPackage::ToFrameworkLanguage(language));
    // Emptying the table comes first because the fill below keeps any key it finds; words of the
    // previous language left here would win over the new ones.
    localization->RemoveAllRawStrings();
    const fs::path assets = fs::path(CORVEL_SOURCE_DIR) / "assets/GameMain";
    if (language == Platform::LocalizationPackage::ChineseSimplified) {
      ASSERT_TRUE(localization->ParseData(ReadFile(assets / "Localization/ChineseSimplified/Dictionaries/Default.json")));
    }
    // Runs after the Chinese dictionary on purpose: a key that Chinese already has stays, and
    // English goes in just for the missing ones. For English itself the table is empty at this
    // point, so it takes the whole record.
    for (const auto& record : nlohmann::json::parse(ReadFile(assets / "BuiltinData/DefaultDictionary.json"))) {
      if (record["language"] != "English") continue;
      for (const auto& [key, text] : record["dic"].items())
        if (!localization->HasRawString(key)) localization->AddRawString(key, text.get<std::string>());
    }
  }

  // Members are destroyed in reverse order, so the render system, which holds a raw pointer to the
  // window, goes before the window does.
  std::unique_ptr<Platform::SdlRenderer> window;
  std::unique_ptr<Platform::RenderSystem> system;
  Platform::UIRenderer ui;
};

// Distinct colours in the page area between the main form's bars.
int Colours(const Shot& shot) {
  // Red, green and blue are packed into one number and alpha is left out. On a 750 wide shot the
  // loops read 188 columns by 293 rows. The row limits are fixed, so the shot must be at least
  // 1379 pixels high; the test asserts its size first.
  std::set<Uint32> colours;
  for (int y = 210; y < 1380; y += 4)
    for (int x = 0; x < shot.image->w; x += 4) {
      const Uint8* p = shot.At(x, y);
      colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
    }
  return static_cast<int>(colours.size());
}

// Share of sampled pixels whose three channel differences add up to more than 40: 20 + 10 + 15 =
// 45 counts, 20 + 10 + 10 = 40 does not. The loops follow the size of a, so b must be at least as
// large.
double Difference(const Shot& a, const Shot& b) {
  int differ = 0, total = 0;
  for (int y = 0; y < a.image->h; y += 4)
    for (int x = 0; x < a.image->w; x += 4, ++total) {
      const Uint8* p = a.At(x, y);
      const Uint8* q = b.At(x, y);
      differ += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 40;
    }
  return static_cast<double>(differ) / total;
}

TEST_F(MetaPagesScreenshot, EveryPageAndPopupIsDrawnAndUnlikeTheOthers) {
  std::vector<std::unique_ptr<Shot>> shots;
  Data::UserData& user = User();
  // The record is filled before the pages open, so they are laid out from these values.
  user.coinNum = BIorF(5000);
  user.redBottleNum = 60;
  user.unitUpgradeDic[1][101] = true;
  user.unitLevelDic[101] = 5;
  user.GuideInfo[Data::GuideStep::DungeonUnlock] = true;
  user.GuideInfo[Data::GuideStep::ResearchShow] = true;
  user.workshopAttributeLevel[1] = 12;

  ASSERT_NE(Open<UIBattleUpgradeForm>(EnumUIForm::UIBattleUpgradeForm), nullptr);
  shots.push_back(Take("workshop-gift"));
  // The reward popup stands over the workshop in the first shot without being opened by name here;
  // closing it leaves the bare page for the second.
  Close(EnumUIForm::UIUnlockUIBattleUpgradeRewardForm);
  shots.push_back(Take("workshop"));
  ASSERT_NE(Open<UIBattleUpgradeDetailPopupForm>(EnumUIForm::UIBattleUpgradeDetailPopupForm, Platform::UserData(1)), nullptr);
  shots.push_back(Take("workshop-detail"));
  CloseAll();

  auto* page = Open<UIDungeonsForm>(EnumUIForm::UIDungeonsForm);
  ASSERT_NE(page, nullptr);
  shots.push_back(Take("events"));
  Tap(*page, "adapt/tabs/research_toggle");
  shots.push_back(Take("research"));
  CloseAll();
  ASSERT_NE(Open<UIDungeonPrepareForm>(EnumUIForm::UIDungonPrepareForm,
                                       Platform::UserData(UIDungeonParam::Create(Data::LevelType::Dungeon, true))),
            nullptr);
  shots.push_back(Take("dungeon-entry"));
  CloseAll();
  // Changed between the two entry popups, while no form is open, so the boss popup starts from a
  // record with no free time and no key.
  user.bossFreeTime = 0;
  user.dungeonKey = 0;
  user.currentBossEventTier = 2;
  ASSERT_NE(Open<UIDungeonPrepareForm>(EnumUIForm::UIDungonPrepareForm,
                                       Platform::UserData(UIDungeonParam::Create(Data::LevelType::Boss, false))),
            nullptr);
  shots.push_back(Take("boss-entry-video"));
  CloseAll();
  ASSERT_NE(Open<UIDungeonRewardForm>(EnumUIForm::UIDungonRewardForm,
                                      Platform::UserData(UIDungeonRewardParam::Create(Data::LevelType::Dungeon, 2))),
            nullptr);
  shots.push_back(Take("rewards"));
  CloseAll();

  // The switch is made with the pages closed; the events page is then opened anew and takes its
  // words from the Chinese table.
  UseLanguage(Platform::LocalizationPackage::ChineseSimplified);
  ASSERT_NE(Open<UIDungeonsForm>(EnumUIForm::UIDungeonsForm), nullptr);
  shots.push_back(Take("events-chinese"));
  CloseAll();

  // Checking starts when the last frame has been taken, so the PNG files are there to look at even
  // if a check fails. The asserts on null and size guard the pixel reads that follow.
  for (const auto& shot : shots) {
    ASSERT_TRUE(shot && shot->image);
    ASSERT_EQ(shot->image->w, 750);
    ASSERT_EQ(shot->image->h, 1560);
    EXPECT_GT(Colours(*shot), 150) << shot->name << " is nearly blank";
  }
  // Each pair is compared once: 9 shots make 36 pairs. A shot has 188 * 390 = 73320 samples, so
  // 0.01 asks for at least 734 that differ, also between the English and the Chinese events page.
  for (std::size_t i = 0; i < shots.size(); ++i)
    for (std::size_t j = i + 1; j < shots.size(); ++j)
      EXPECT_GT(Difference(*shots[i], *shots[j]), 0.01) << shots[i]->name << " looks like " << shots[j]->name;
}

}  // namespace
}  // namespace Corvel
