// The seven-day login, the shop and the settings (each in English and in Chinese), the purchase,
// rating and share popups drawn in a real (offscreen) window over the booted game: each shot is
// drawn (many colours) and differs from every other. The frames are kept in the build
// dir (meta-shop-<page>.png) for a look.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/UIRenderer.h"
#include "screens/meta/sevendays/UISevenDaysCell.h"
#include "screens/meta/sevendays/UISevenDaysLoginForm.h"
#include "screens/meta/settings/UIRatingForm.h"
#include "platform/framework/EventComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/MainFormTogglesEventArgs.h"
#include "shell/forms/UISevenDaysLoginParam.h"
#include "tests/screens/meta/MetaScreensRig.h"

namespace Corvel {
namespace {

namespace fs = std::filesystem;
using Testing::MetaScreensRig;

// Owns the surface and frees it once; keep it behind a unique_ptr, as a copy would free the same
// surface again.
struct Shot {
  SDL_Surface* image = nullptr;
  ~Shot() {
    if (image) SDL_FreeSurface(image);
  }
  // Counts four bytes a pixel, so it fits only surfaces converted to RGBA32 as in Take. pitch is
  // the length of a row in bytes, with any padding included.
  const Uint8* At(int x, int y) const { return static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4; }
  // Looks at every third pixel both ways: 250 * 520 = 130000 samples on a 750 by 1560 shot. Alpha
  // is ignored, so two pixels that differ in opacity alone are one colour.
  int Colours() const {
    std::set<int> seen;
    for (int y = 0; y < image->h; y += 3)
      for (int x = 0; x < image->w; x += 3) {
        const Uint8* p = At(x, y);
        seen.insert((p[0] << 16) | (p[1] << 8) | p[2]);
      }
    return static_cast<int>(seen.size());
  }
  // Share of sampled pixels that differ clearly from the other shot.
  double DifferenceFrom(const Shot& other) const {
    int differ = 0, total = 0;
    for (int y = 0; y < image->h; y += 4)
      for (int x = 0; x < image->w; x += 4, ++total) {
        const Uint8 *a = At(x, y), *b = other.At(x, y);
        // The comparison yields 0 or 1, which is added up. Channel differences of 20, 15 and 13
        // make 48 and do not count; one step more does. The other shot is read at the same
        // positions, so it must not be smaller.
        differ += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 48;
      }
    return static_cast<double>(differ) / total;
  }
};

class MetaShopPagesScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window = Platform::SdlRenderer::Create({});
    if (!window) GTEST_SKIP() << "SDL's offscreen video driver is not available";
    // The game is booted after the window is known to work, so a skipped run does not pay for the
    // boot.
    rig = std::make_unique<MetaScreensRig>();
    ASSERT_TRUE(rig->Booted());
    system = std::make_unique<Platform::RenderSystem>(window.get());
    ui.Attach(system.get());
  }

  // Takes the frame through its PNG and files it under the page's name. The shot enters the map
  // after its size has been asserted, so the loops at the end of the test find no null and no odd
  // size there.
  void Take(const std::string& page) {
    // Items still flying over the page would make the frame depend on timing, so they land first.
    ASSERT_TRUE(rig->LandFlies());
    rig->RunFrames(30);  // fades and slides settle
    system->Render();
    const fs::path path = fs::path(CORVEL_BINARY_DIR) / ("meta-shop-" + page + ".png");
    ASSERT_TRUE(window->SaveScreenshot(path.string())) << page;
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << page;
    auto shot = std::make_unique<Shot>();
    shot->image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(shot->image->w, 750);
    ASSERT_EQ(shot->image->h, 1560);
    shots[page] = std::move(shot);
  }

  // Destroyed from the bottom up: the renderer and the render system go before the booted game,
  // and the window they draw to goes last.
  std::unique_ptr<Platform::SdlRenderer> window;
  std::unique_ptr<MetaScreensRig> rig;
  std::unique_ptr<Platform::RenderSystem> system;
  Platform::UIRenderer ui;
  std::map<std::string, std::unique_ptr<Shot>> shots;
};

TEST_F(MetaShopPagesScreenshot, EveryPageAndPopupIsDrawnAndDistinct) {
  rig->player().userData.ticketSkipAd = 2;
  rig->player().InitSevenDaysLogin();
  // Two unlocks on a freshly set up week, and the first cell's free reward taken once the form is
  // open, give a picture of a week in progress.
  for (int change = 0; change < 2; ++change) rig->player().UnlockNextSevenDaysLoginReward();
  auto* login = rig->Open<UISevenDaysLoginForm>(EnumUIForm::UISevenDaysLoginForm, UISevenDaysLoginParam::Create(false, false));
  ASSERT_NE(login, nullptr);
  login->Cells()[0]->OnFreeRewardClick();
  Take("sevendays");
  rig->Close(EnumUIForm::UISevenDaysLoginForm);

  auto* rating = rig->Open<UIRatingForm>(EnumUIForm::UIRatingForm);
  ASSERT_NE(rating, nullptr);
  // Click refuses a hidden object, so this also shows that the fourth star was still unlit before
  // the tap.
  ASSERT_TRUE(rig->Click(rating->gameObject(), "popup_bg/stars/star_4/off"));
  Take("rating");
  rig->Close(EnumUIForm::UIRatingForm);

  ASSERT_NE(rig->OpenForm(EnumUIForm::UIShareForm), nullptr);
  Take("share");
  rig->Close(EnumUIForm::UIShareForm);

  // Set before the form opens, so the page is laid out with this switch off.
  rig->player().userData.isOpenSoundEffect = false;
  UGuiForm* settings = rig->OpenForm(EnumUIForm::UISettingForm);
  ASSERT_NE(settings, nullptr);
  Take("settings");
  // One step right in the chooser brings Chinese. The language stays after the form closes, which
  // the first shop shot depends on.
  ASSERT_TRUE(rig->Click(settings->gameObject(), "popup_bg/language_row/chooser/right_btn"));
  Take("settings-chinese");
  rig->Close(EnumUIForm::UISettingForm);
  // Gives the closing form time to leave before the shop is announced.
  rig->RunFrames(2);

  // The shop as its toggle shows it: the main form announces the page, the battle page and the
  // task banner go.
  GameEntry::Event->Fire(nullptr, MainFormTogglesEventArgs::Create(MainFormToggleType::Shop));
  rig->RunFrames(2);
  ASSERT_NE(rig->OpenForm(EnumUIForm::UIShopForm), nullptr);
  Take("shop-chinese");
  settings = rig->OpenForm(EnumUIForm::UISettingForm);
  ASSERT_NE(settings, nullptr);
  // One step left undoes the earlier step and brings English back while the Chinese shop is still
  // open underneath.
  ASSERT_TRUE(rig->Click(settings->gameObject(), "popup_bg/language_row/chooser/left_btn"));
  rig->Close(EnumUIForm::UISettingForm);
  // The shop is closed and opened again, so the English shot is of a newly built page and not of
  // one relabelled in place.
  rig->Close(EnumUIForm::UIShopForm);
  rig->RunFrames(2);
  ASSERT_NE(rig->OpenForm(EnumUIForm::UIShopForm), nullptr);
  Take("shop");
  // The shop stays open here. The flag has to take effect during the frames that Take runs, or
  // this shot would equal the one before and fail the comparison.
  rig->player().isGem = true;
  Take("shop-gems");
  // Opened over the shop, which is not closed, so this frame shows the popup with the page behind
  // it.
  ASSERT_NE(rig->OpenForm(EnumUIForm::UIShopSuccessfulPurchaseForm), nullptr);
  Take("shop-purchase");

  for (const auto& [page, shot] : shots) EXPECT_GT(shot->Colours(), 200) << page << " looks empty";
  // Starting b one past a compares each pair once and never a shot with itself: 9 pages give 36
  // pairs. Of 73320 samples at least 734 must differ, which the two languages of one page have to
  // reach through their words.
  for (auto a = shots.begin(); a != shots.end(); ++a)
    for (auto b = std::next(a); b != shots.end(); ++b)
      EXPECT_GT(a->second->DifferenceFrom(*b->second), 0.01) << a->first << " and " << b->first << " look the same";
}

}  // namespace
}  // namespace Corvel
