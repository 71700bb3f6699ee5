// The style kit drawn in a real (offscreen) window: the sample form of docs/ui-style.md, built
// from its template with the shipped atlases, is drawn and read back, and its regions checked.
// With CORVEL_STYLE_SAMPLE_OUT set the frame is also written there (docs/ui-style-sample.png).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Screen.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteResolver.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRenderer.h"

namespace Corvel::Platform {
namespace {

namespace fs = std::filesystem;
// The renderer's virtual size, the engine's screen size and the flip in Shot::At use these same
// numbers. The sample points below are measured on this canvas, so a change here moves them.
constexpr int kWidth = 750, kHeight = 560;

struct Rgb {
  int r, g, b;
};

// Holds a saved frame in memory for reading pixels. It owns the surface and frees it in the
// destructor, and it needs the image file no longer than the constructor runs.
class Shot {
 public:
  explicit Shot(const fs::path& path) {
    if (SDL_Surface* loaded = IMG_Load(path.string().c_str())) {
      // RGBA32 lays the bytes out as R, G, B, A on every platform, which the fixed offsets and the
      // 4-byte step of the readers below depend on.
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Shot() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  // False when either the load or the conversion failed. The readers below use the surface without
  // checking, so this must be tested first.
  bool ok() const { return surface_ != nullptr; }
  // (x, y) in canvas units, y up from the bottom (children sit inside the panel at (16, 16)).
  Rgb At(int x, int yUp) const {
    // Image rows count down from the top: yUp 0 is row 559 and yUp 402 is row 157.
    const int y = kHeight - 1 - yUp;
    // Rows are stepped by pitch, in bytes, because SDL may pad a row beyond width * 4. The
    // coordinates are not range-checked.
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
  // Samples every second pixel of every second row, a quarter of the image, and packs each colour
  // into one 24-bit key. Alpha is left out, so it cannot make two equal colours count as
  // different.
  int DistinctColours() const {
    std::set<int> seen;
    for (int y = 0; y < surface_->h; y += 2)
      for (int x = 0; x < surface_->w; x += 2) {
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        seen.insert((p[0] << 16) | (p[1] << 8) | p[2]);
      }
    return static_cast<int>(seen.size());
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

// Puts the captured messages into the failure output, so a failed count also shows what was
// logged.
std::string Joined(const LogCapture& log) {
  std::string all;
  for (const auto& line : log.Lines()) all += line.message + "\n";
  return all;
}

// Gives an empty string when the file cannot be opened.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(StyleSampleScreenshot, TheKitDrawsEveryPieceInItsOwnColours) {
  // SDL reads this variable when its video part starts, so it has to be set before the renderer is
  // created. The last argument replaces a value already in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  LogCapture log;
  SdlRendererOptions options;
  options.virtualWidth = kWidth;
  options.virtualHeight = kHeight;
  std::unique_ptr<SdlRenderer> renderer = SdlRenderer::Create(options);
  // A machine without the driver skips the test instead of failing it.
  if (!renderer) GTEST_SKIP() << "SDL's offscreen video driver is not available";

  const fs::path source = CORVEL_SOURCE_DIR;
  SpriteResolver::Reset();
  for (const char* atlas : {"Community", "Icons", "UnitIcon", "CardSkillIcon", "Loading"}) {
    auto loaded = SpriteAtlas::LoadFile((source / "assets/GameMain/Res/Atlas" / (std::string(atlas) + ".atlas")).string());
    ASSERT_NE(loaded, nullptr) << atlas;
    // An empty texture path would mean that the sprites are plain shapes, and the colour checks
    // below would then say nothing about the artwork.
    ASSERT_FALSE(loaded->texturePath().empty()) << atlas << " is drawn from a PNG sheet";
    SpriteResolver::RegisterAtlas(loaded);
  }
  // Ignores the requested font name and answers with one fixed file, so the template's font names
  // do not matter here.
  Text::SetFontResolver([](const std::string&) { return FontRef("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"); });

  Engine engine;
  engine.screen().SetSize(kWidth, kHeight);
  auto sample = ObjectTemplate::Parse("StyleSample", ReadFile(source / "docs/ui-style-sample.template"));
  ASSERT_NE(sample, nullptr);
  ASSERT_NE(sample->Instantiate(engine.world()), nullptr);
  engine.Tick();

  renderer->BeginFrame(Color::Black());
  UIRenderer ui;
  // Draw returns a count; the lower bound catches a form that was built but came out nearly empty.
  EXPECT_GT(ui.Draw(*renderer, &engine.world()), 40);
  renderer->EndFrame();
  const fs::path dir = fs::temp_directory_path() / ("corvel-style-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  ASSERT_TRUE(renderer->SaveScreenshot((dir / "sample.png").string()));
  if (const char* out = std::getenv("CORVEL_STYLE_SAMPLE_OUT")) renderer->SaveScreenshot(out);
  // The pixels are copied into memory here, which is why the folder can be removed before they are
  // examined.
  Shot shot(dir / "sample.png");
  fs::remove_all(dir);
  ASSERT_TRUE(shot.ok());
  // Checked after drawing, so problems logged while loading, building or drawing all count.
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << Joined(log);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0) << Joined(log);

  // Drawn art, not flat boxes: gradients, outlines and icons make many colours.
  EXPECT_GT(shot.DistinctColours(), 2000);
  // One sample point with a test on its colour. The lambdas capture nothing and so convert to
  // plain function pointers. They compare channels within wide margins instead of exact values,
  // which leaves room for gradients and shading.
  struct Region {
    const char* what;
    int x, y;
    bool (*looks)(Rgb);
  };
  const Region regions[] = {
      {"cream panel body", 405, 300, [](Rgb c) { return c.r > 230 && c.g > 215 && c.b > 180 && c.b < c.r; }},
      {"primary button face", 70, 402, [](Rgb c) { return c.g > c.r + 40 && c.g > c.b + 40; }},
      {"secondary button face", 70, 326, [](Rgb c) { return c.b > c.r + 60 && c.b > c.g; }},
      {"danger button face", 70, 250, [](Rgb c) { return c.r > c.g + 80 && c.r > c.b + 80; }},
      {"video button face", 70, 174, [](Rgb c) { return c.r > c.g + 40 && c.b > c.g + 60; }},
      {"gold button face", 70, 98, [](Rgb c) { return c.r > 200 && c.g > 150 && c.b < 120; }},
      {"disabled button face", 250, 98, [](Rgb c) { return std::abs(c.r - c.b) < 30 && c.r > 120; }},
      {"pressed primary, darker than at rest", 250, 396, [](Rgb c) { return c.g > c.r + 30 && c.g < 215; }},
      {"backdrop", 740, 540, [](Rgb c) { return c.b > c.r + 40 && c.r < 120; }},
      {"gold progress fill", 520, 104, [](Rgb c) { return c.r > 200 && c.g > 140 && c.b < 130; }},
      {"empty progress track", 700, 104, [](Rgb c) { return c.r < 90 && c.g < 90 && c.b < 130; }},
  };
  for (const Region& region : regions) {
    const Rgb c = shot.At(region.x, region.y);
    EXPECT_TRUE(region.looks(c)) << region.what << " at (" << region.x << ", " << region.y << ") is (" << c.r << ", "
                                 << c.g << ", " << c.b << ")";
  }
  // The cooldown dial: 60% swept clockwise from the top shows the bright icon on the right
  // and lower left, and the dimmed one in the upper-left part still to come.
  const Rgb lit = shot.At(622, 197), dim = shot.At(567, 222);
  EXPECT_GT(lit.r + lit.g + lit.b, dim.r + dim.g + dim.b + 60);

  // Both resolvers are static and outlive the test; without this, later tests in the process would
  // see these atlases and this font.
  SpriteResolver::Reset();
  Text::SetFontResolver({});
}

}  // namespace
}  // namespace Corvel::Platform
