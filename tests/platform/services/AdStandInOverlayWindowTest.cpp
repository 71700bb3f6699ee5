// The stand-in ad overlay as a player sees it in a window: drawn over everything, counting
// down, closable. Drawn on SDL's offscreen driver and read back as a screenshot.
#include "platform/services/AdStandInOverlay.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <array>
#include <memory>

#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/World.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIRenderer.h"

namespace Corvel::Platform {
namespace {

namespace fs = std::filesystem;

TEST(AdStandInOverlayWindowTest, AVideoCoversTheScreenWithItsPanelUntilItEnds) {
  // SDL picks its video driver when the video subsystem starts, so the variable has to be set
  // before the renderer is created.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  LogCapture log;
  auto renderer = SdlRenderer::Create({});
  if (!renderer) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  EngineOptions options;
  options.headless = false;
  Engine engine(options);
  engine.application().SetLaunchBrowser(false);
  RenderSystem renderSystem(renderer.get());
  UIRenderer uiRenderer;
  EventSystem events;
  engine.AddSystem(&renderSystem);
  engine.AddSystem(&events);
  uiRenderer.Attach(&renderSystem);

  // Both flags start at the opposite of what is expected at the end, so a callback that never runs
  // fails the test.
  bool finished = false;
  bool closedEarly = true;
  AdStandInOverlay::Show(engine.world(), "Rewarded video", "DoubleCoin", 0.5f, [&](bool early) {
    finished = true;
    closedEarly = early;
  });
  // This tick takes the overlay 0.02 s into its 0.5 s, so it is still up when the screenshot is
  // saved.
  engine.Tick(0.02f);

  // The process id in the name keeps test processes running side by side from overwriting each
  // other's picture.
  const fs::path shot = fs::temp_directory_path() / ("corvel-overlay-" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(renderer->SaveScreenshot(shot.string()));
  SDL_Surface* loaded = IMG_Load(shot.string().c_str());
  ASSERT_NE(loaded, nullptr);
  // RGBA32 puts the bytes in the order red, green, blue, alpha on any byte order, which the pixel
  // reader below depends on.
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  // Takes fractions of the width and height, which must stay below 1 to land inside the image.
  // Rows are stepped by pitch, since SDL may pad them beyond four bytes per pixel.
  auto pixel = [&](float fx, float fy) {
    const auto* row = static_cast<const Uint8*>(image->pixels) + static_cast<int>(fy * image->h) * image->pitch;
    const Uint8* p = row + static_cast<int>(fx * image->w) * 4;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // The panel (#1F2433) in the middle, a near-black backdrop at the edge, the red Close button below.
  auto panel = pixel(0.5f, 0.42f);
  EXPECT_EQ(panel, (std::array<int, 3>{0x1F, 0x24, 0x33}));
  auto edge = pixel(0.02f, 0.02f);
  EXPECT_LT(edge[0] + edge[1] + edge[2], 40);
  // 300 / 1560 is about 0.19, so the sample lies about 0.69 of the way down.
  auto close = pixel(0.45f, 0.5f + 300.0f / 1560.0f);
  EXPECT_GT(close[0], 180);
  SDL_FreeSurface(image);
  if (std::getenv("CORVEL_KEEP_SCREENSHOTS") == nullptr) fs::remove(shot);

  // Thirty ticks of 0.02 s make 0.6 s, enough for the 0.5 s video; the cap turns an overlay that
  // never ends into a failure, not a hang.
  for (int i = 0; i < 30 && !finished; ++i) engine.Tick(0.02f);
  EXPECT_TRUE(finished);
  EXPECT_FALSE(closedEarly);
  engine.Tick(0.02f);
  EXPECT_EQ(engine.world().Find(AdStandInOverlay::ObjectName), nullptr);
  engine.RemoveSystem(&renderSystem);
}

}  // namespace
}  // namespace Corvel::Platform
