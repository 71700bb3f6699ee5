// The screens of the playable road drawn in the window (SDL's offscreen driver), tapped through
// as a player would: the main form on its own, the battle page, a battle with its HUD, the pause
// form, the settlement and the lucky-unit turntable. Each frame must be drawn (many colours) and
// differ from every other; the frames are kept in the build dir ("road-*.png") for a look.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/UIRenderer.h"
#include "shell/events/FoodDropEventArgs.h"
#include "shell/events/HideGuidePrintFingerEventArgs.h"
#include "tests/screens/main/MainScreensRig.h"

namespace Corvel {
namespace {

namespace fs = std::filesystem;
using Testing::MainScreensRig;

// One test walks the game from form to form, and RoadShots keeps a picture of the window at the
// chosen stops. Take renders, writes a PNG, reads it back as RGBA and stores it as a Shot, whose
// pixels Colours and Difference later sample on a 4-pixel grid. The steps must stay in order,
// because a tap relies on the form that the steps before it opened. The images are compared only
// after the last frame has been taken.
struct Shot {
  std::string name;
  SDL_Surface* image = nullptr;
  ~Shot() {
    if (image) SDL_FreeSurface(image);
  }
  // Four bytes a pixel holds because Take converts the image to RGBA32. Rows are stepped by pitch,
  // which is in bytes and may be larger than w * 4; x and y must lie inside the image.
  const Uint8* At(int x, int y) const { return static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4; }
};

class RoadShots {
 public:
  // The window is only borrowed and must outlive this object. The UI is attached to system_ here
  // and detached in the destructor, while both members still exist.
  explicit RoadShots(Platform::SdlRenderer& window) : window_(window), system_(&window) { ui_.Attach(&system_); }
  ~RoadShots() { ui_.Detach(); }

  // Returns null when the PNG cannot be saved or read back. The Shot stays owned by shots_, and
  // its address survives later calls because the vector holds pointers, not the shots themselves.
  const Shot* Take(const std::string& name) {
    system_.Render();
    const fs::path path = fs::path(CORVEL_BINARY_DIR) / ("road-" + name + ".png");
    if (!window_.SaveScreenshot(path.string())) return nullptr;
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (loaded == nullptr) return nullptr;
    auto shot = std::make_unique<Shot>();
    shot->name = name;
    shot->image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made a separate surface, so the loaded one is freed here and the Shot frees
    // only the converted one.
    SDL_FreeSurface(loaded);
    shots_.push_back(std::move(shot));
    return shots_.back().get();
  }
  const std::vector<std::unique_ptr<Shot>>& shots() const { return shots_; }

 private:
  Platform::SdlRenderer& window_;
  Platform::RenderSystem system_;
  Platform::UIRenderer ui_;
  std::vector<std::unique_ptr<Shot>> shots_;
};

// Counts distinct colours among one pixel in 16, ignoring alpha. A 750 x 1560 frame gives 188 x
// 390 = 73,320 samples.
int Colours(const Shot& shot) {
  std::set<Uint32> colours;
  for (int y = 0; y < shot.image->h; y += 4)
    for (int x = 0; x < shot.image->w; x += 4) {
      const Uint8* p = shot.At(x, y);
      colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
    }
  return static_cast<int>(colours.size());
}

// The share of sampled pixels whose colour differs clearly between two frames.
double Difference(const Shot& a, const Shot& b) {
  // The loops follow the size of the first image, so both must have the same size; the test
  // asserts the sizes before it calls this.
  int changed = 0, total = 0;
  for (int y = 0; y < a.image->h; y += 4)
    for (int x = 0; x < a.image->w; x += 4, ++total) {
      const Uint8* p = a.At(x, y);
      const Uint8* q = b.At(x, y);
      // The comparison adds 1 or 0. Going from (10,10,10) to (25,25,25) sums to 45 and counts as
      // changed, while (23,23,23) sums to 39 and does not.
      changed += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 40;
    }
  return static_cast<double>(changed) / total;
}

TEST(PlayableRoadScreenshot, EveryScreenOfTheRoadIsDrawnAndDistinct) {
  // SDL picks its video driver from this variable when video starts, so it is set before the
  // window is created; the final 1 overwrites a value already in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::unique_ptr<Platform::SdlRenderer> window = Platform::SdlRenderer::Create({});
  if (!window) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  MainScreensRig screens;
  // Declared last, so it is destroyed first and detaches the UI before the screens and the window
  // go.
  RoadShots shots(*window);
  UIMainForm* main = MainScreensRig::Main();
  ASSERT_NE(main, nullptr);
  // A player past the tutorial's first step, so no guide layer dims the screens.
  screens.user().GuideInfo[Data::GuideStep::Battle] = true;
  screens.user().GuideInfo[Data::GuideStep::SummonUnit] = true;
  screens.user().battleCountNum = 1;
  screens.Fire(HideGuidePrintFingerEventArgs::Create());

  // The main form is pictured with the shop page toggled on, so that the battle page tapped next
  // gives a different frame.
  ASSERT_TRUE(screens.Click(main->PageToggle(MainFormToggleType::Shop).toggle));
  screens.RunFrames(5);
  ASSERT_NE(shots.Take("main-form"), nullptr);

  ASSERT_TRUE(screens.Click(main->PageToggle(MainFormToggleType::Battle).toggle));
  screens.RunFrames(5);
  UIBattlePrepareForm* page = MainScreensRig::Prepare();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(shots.Take("battle-page"), nullptr);

  ASSERT_TRUE(screens.Click(page->battleButton));
  screens.RunFrames(600);
  ASSERT_NE(shots.Take("battle"), nullptr);

  ASSERT_TRUE(screens.rig.game().Click("UIBattlingForm/safe_area/pause_btn"));
  screens.RunFrames(10);
  ASSERT_TRUE(MainScreensRig::IsOpen(EnumUIForm::UIBattlePauseForm));
  ASSERT_NE(shots.Take("pause"), nullptr);

  ASSERT_TRUE(screens.rig.game().Click("UIBattlePauseForm/popup_bg/end_battle_btn"));
  // The settlement is awaited with a limit of 100 frames, then given 30 more before its picture is
  // taken.
  ASSERT_TRUE(screens.RunUntil([] { return MainScreensRig::IsOpen(EnumUIForm::UISettlementForm); }, 100));
  screens.RunFrames(30);
  ASSERT_NE(shots.Take("settlement"), nullptr);

  ASSERT_TRUE(screens.rig.game().Click("UISettlementForm/popup_bg/home_btn"));
  ASSERT_TRUE(screens.RunUntil([] { return MainScreensRig::Prepare() != nullptr; }, 200));
  screens.RunFrames(5);
  // The battle page is looked up again here; the pointer in `page` dates from before the battle.
  ASSERT_TRUE(screens.Click(MainScreensRig::Prepare()->battleButton));
  screens.RunFrames(60);
  // This battle is only 60 frames old, so food is handed out by an event before the unlock button
  // is tapped.
  screens.Fire(FoodDropEventArgs::Create(BIorF(3000), Platform::Vector2{0, 0}));
  ASSERT_TRUE(screens.rig.game().Click("UIBattlingForm/Upgrade/UnlockNewUnitButton"));
  ASSERT_TRUE(screens.RunUntil([] { return MainScreensRig::IsOpen(EnumUIForm::UILuckyUnitForm); }, 20));
  screens.RunFrames(60);
  ASSERT_NE(shots.Take("lucky-unit"), nullptr);

  for (const auto& shot : shots.shots()) {
    // Equal sizes are a precondition of Difference below, so a wrong size ends the test here.
    ASSERT_EQ(shot->image->w, 750) << shot->name;
    ASSERT_EQ(shot->image->h, 1560) << shot->name;
    EXPECT_GT(Colours(*shot), 150) << shot->name << " is nearly blank";
  }
  const auto& all = shots.shots();
  // Each pair is compared once: six frames make 15 pairs. With 73,320 samples, a share above 0.02
  // means at least 1,467 of them changed.
  for (std::size_t i = 0; i < all.size(); ++i)
    for (std::size_t j = i + 1; j < all.size(); ++j)
      EXPECT_GT(Difference(*all[i], *all[j]), 0.02) << all[i]->name << " and " << all[j]->name << " look the same";
}

}  // namespace
}  // namespace Corvel
