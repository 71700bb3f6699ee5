/*
 * Draws frames with the SDL renderer in an offscreen window, saves each as a PNG and checks single
 * pixels or counts of pixels in the file. Each test goes through BeginFrame, its draw calls,
 * EndFrame and then Shoot, which writes the screenshot and loads it back. The renderer is shared
 * by the whole suite, while the temporary folder and the log capture are new for each test. Exact
 * colours are compared on flat areas; text is checked by counting, since the glyph edges depend on
 * the font.
 */
#include "platform/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/render/SpriteAtlas.h"

namespace Corvel::Platform {
namespace {

namespace fs = std::filesystem;

// Holds no alpha: pixels that differ only in alpha compare as equal.
struct Pixel {
  int r, g, b;
  bool operator==(const Pixel&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Pixel's namespace. A
// failed comparison then prints as "(255, 0, 0)" instead of raw bytes.
void PrintTo(const Pixel& p, std::ostream* out) { *out << "(" << p.r << ", " << p.g << ", " << p.b << ")"; }

// A screenshot read back from disk.
class Image {
 public:
  // When the file can't be loaded the surface stays null, so ok() must be checked before the size
  // or a pixel is read.
  explicit Image(const fs::path& path) {
    if (SDL_Surface* loaded = IMG_Load(path.string().c_str())) {
      // Converting to RGBA32 fixes the byte order to red, green, blue, alpha whatever format the
      // PNG came in, which At relies on. The result is a new surface, so the loaded one is freed.
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Image() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  // The point must lie inside the image. Rows are stepped by pitch, which is in bytes and may be
  // larger than width x 4 when rows are padded.
  Pixel At(int x, int y) const {
    auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint8* p = row + x * 4;
    return {p[0], p[1], p[2]};
  }
  // Pixels in the area that differ from `background`.
  int CountDifferent(const SDL_Rect& area, Pixel background) const {
    // The comparison is exact, so even faint edge pixels of smoothed text are counted. The area
    // has to lie within the image.
    int count = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
      for (int x = area.x; x < area.x + area.w; ++x)
        if (!(At(x, y) == background)) ++count;
    return count;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

// What Color::Black() reads back as; tests that clear to black use it to show that nothing was
// drawn at a point.
constexpr Pixel kBackground{0, 0, 0};

// One offscreen window for the suite; each test draws a frame and reads its screenshot back.
class SdlRendererTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Captures what is logged while the window starts, as no test's own log_ exists yet.
    LogCapture quiet;
    SdlRendererOptions options;
    options.virtualWidth = 200;
    options.virtualHeight = 400;
    // Ownership goes to the raw static pointer, and TearDownTestSuite deletes it. If the driver is
    // missing the pointer is null and SetUp skips each test.
    renderer_ = SdlRenderer::Create(options).release();
  }
  static void TearDownTestSuite() {
    delete renderer_;
    renderer_ = nullptr;
  }

  void SetUp() override {
    if (!renderer_) GTEST_SKIP() << "SDL's offscreen video driver is not available";
    // The process id keeps test processes that run side by side out of each other's folder.
    dir_ = fs::temp_directory_path() / ("corvel-sdl-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // TearDown runs even after SetUp has skipped the test, and then dir_ was not set and there is
    // nothing to remove.
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  // Saves the frame drawn so far and loads it back.
  std::unique_ptr<Image> Shoot() {
    // The name is the same for each shot, so a later one replaces the file; the Image already
    // returned has its pixels in memory and is not affected.
    fs::path file = dir_ / "frame.png";
    if (!renderer_->SaveScreenshot(file.string())) return nullptr;
    return std::make_unique<Image>(file);
  }

  // An atlas over a 20 x 10 image whose left half is red and right half green:
  // "green" is the right half, "both" the whole image.
  std::shared_ptr<SpriteAtlas> WriteSheetAtlas() {
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_RGBA32);
    if (!sheet) return nullptr;
    SDL_Rect left{0, 0, 10, 10}, right{10, 0, 10, 10};
    SDL_FillRect(sheet, &left, SDL_MapRGBA(sheet->format, 255, 0, 0, 255));
    SDL_FillRect(sheet, &right, SDL_MapRGBA(sheet->format, 0, 255, 0, 255));
    bool saved = IMG_SavePNG(sheet, (dir_ / "sheet.png").string().c_str()) == 0;
    // Freed before the result of saving is looked at, so the failure path releases it too.
    SDL_FreeSurface(sheet);
    if (!saved) return nullptr;
    // The texture name is relative and is looked up in the folder passed as the last argument,
    // where the sheet was just saved.
    return SpriteAtlas::Parse("Test", R"({"texture": "sheet.png", "sprites": [
        {"name": "green", "rect": [10, 0, 10, 10]}, {"name": "both"}]})", dir_.string());
  }

  static SdlRenderer* renderer_;
  fs::path dir_;
  // Starts empty for each test, so the counts of warnings and errors below belong to that test
  // alone.
  LogCapture log_;
};

SdlRenderer* SdlRendererTest::renderer_ = nullptr;

TEST_F(SdlRendererTest, DrawsShapesAtVirtualPixelsWithYDown) {
  EXPECT_EQ(renderer_->width(), 200);
  EXPECT_EQ(renderer_->height(), 400);
  renderer_->BeginFrame(Color::Black());
  renderer_->FillRect(Rect(0, 0, 20, 10), Color(1, 0, 0));  // the top-left corner
  renderer_->FillCircle(Vector2(100, 300), 20, Color(0, 0, 1));
  renderer_->DrawRectOutline(Rect(150, 150, 40, 40), Color(0, 1, 0), 3);
  renderer_->FillRect(Rect(50, 50, 10, 10), Color(1, 1, 1, 0.5f));  // half transparent over black
  renderer_->EndFrame();

  auto image = Shoot();
  ASSERT_TRUE(image && image->ok());
  ASSERT_EQ(image->width(), 200);
  ASSERT_EQ(image->height(), 400);
  EXPECT_EQ(image->At(5, 5), (Pixel{255, 0, 0}));
  EXPECT_EQ(image->At(5, 395), kBackground);  // not flipped to the bottom
  EXPECT_EQ(image->At(100, 300), (Pixel{0, 0, 255}));
  // The circle covers y from 280 to 320, so this point is 10 pixels above it.
  EXPECT_EQ(image->At(100, 270), kBackground);  // outside the circle
  // One pixel in from the left edge at x = 150, well within the 3-pixel line.
  EXPECT_EQ(image->At(151, 170), (Pixel{0, 255, 0}));
  EXPECT_EQ(image->At(170, 170), kBackground);  // the outline is hollow
  Pixel blended = image->At(55, 55);
  // Half of 255 over black is 127.5; the tolerance leaves room for how the blend rounds.
  EXPECT_NEAR(blended.r, 128, 2);
}

TEST_F(SdlRendererTest, DrawsTextAndOutlinedText) {
  renderer_->BeginFrame(Color::Black());
  renderer_->DrawText("Corvel", FontRef::Default(), 32, Rect(0, 0, 200, 60), Color::White(), TextAlignment::MiddleCenter);
  TextOptions outlined;
  outlined.outlineWidth = 2;
  outlined.outlineColor = Color(1, 0, 0);
  renderer_->DrawText("Go", FontRef::Default(), 40, Rect(0, 100, 200, 80), Color::White(), TextAlignment::MiddleCenter,
                      outlined);
  renderer_->EndFrame();
  auto image = Shoot();
  ASSERT_TRUE(image && image->ok());
  // Only a low bound: the number of inked pixels depends on the font and its smoothing.
  EXPECT_GT(image->CountDifferent({0, 0, 200, 60}, kBackground), 50);
  EXPECT_EQ(image->CountDifferent({0, 0, 30, 60}, kBackground), 0);  // centred, so the left edge is empty

  // Counts nearly pure red. White glyph pixels have high green and fall out, so what is left must
  // come from the outline.
  int red = 0;
  for (int y = 100; y < 180; ++y)
    for (int x = 0; x < 200; ++x)
      if (Pixel p = image->At(x, y); p.r > 200 && p.g < 60) ++red;
  EXPECT_GT(red, 20);  // the outline colour shows around the white glyphs
  EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

// Compares sizes with each other rather than with fixed numbers, so the test holds for whichever
// default font is installed.
TEST_F(SdlRendererTest, MeasuredTextGrowsWithLengthSizeAndLines) {
  Vector2 short1 = renderer_->MeasureText("ab", FontRef::Default(), 20);
  Vector2 long1 = renderer_->MeasureText("abcdef", FontRef::Default(), 20);
  Vector2 big = renderer_->MeasureText("ab", FontRef::Default(), 40);
  Vector2 twoLines = renderer_->MeasureText("ab\nab", FontRef::Default(), 20);
  Vector2 wrapped = renderer_->MeasureText("one two three four five", FontRef::Default(), 20, 80);
  EXPECT_GT(short1.x, 0);
  // Six letters against two would be three times as wide if all letters were equal; letters differ
  // in width, so only twice is asked for.
  EXPECT_GT(long1.x, short1.x * 2);
  EXPECT_GT(big.y, short1.y * 1.5f);
  // The widest line sets the width, and both lines are "ab", so a second line adds height only.
  EXPECT_FLOAT_EQ(twoLines.x, short1.x);
  EXPECT_GT(twoLines.y, short1.y * 1.5f);
  EXPECT_LE(wrapped.x, 80);
  // The last argument of MeasureText is the width to wrap at. At 80 pixels the five words need
  // more than two lines, so the height passes twice that of a single line.
  EXPECT_GT(wrapped.y, short1.y * 2);
}

TEST_F(SdlRendererTest, MissingFontFallsBackToTheDefaultWithOneWarning) {
  FontRef missing("/nonexistent/Font.ttf");
  renderer_->BeginFrame(Color::Black());
  renderer_->DrawText("Hi", missing, 30, Rect(0, 0, 200, 50), Color::White());
  // The second draw with the same missing font must not warn again, or the log would gain a line
  // with each text in each frame.
  renderer_->DrawText("Hi again", missing, 30, Rect(0, 50, 200, 50), Color::White());
  renderer_->EndFrame();
  auto image = Shoot();
  ASSERT_TRUE(image && image->ok());
  EXPECT_GT(image->CountDifferent({0, 0, 200, 100}, kBackground), 30);
  EXPECT_EQ(log_.Count(LogLevel::Warning), 1);
}

// The Chinese preset's font has the glyphs: two different characters draw two different
// shapes. The default font has none, and draws the same box (or nothing) for both.
TEST_F(SdlRendererTest, ChineseTextDrawsGlyphsWithTheShippedChineseFont) {
  std::ifstream preset(fs::path(CORVEL_SOURCE_DIR) / "assets/GameMain/Res/Fonts/CangErYuMoW04-CN-Min SDF.font");
  // With exceptions turned off, a missing or broken preset gives a discarded value instead of a
  // throw, and the check below fails with a clear message.
  const auto json = nlohmann::json::parse(preset, nullptr, false);
  ASSERT_TRUE(json.is_object());
  const FontRef chinese(json.value("file", ""));
  ASSERT_FALSE(FontRef::Find(chinese.path()).empty()) << chinese.path() << " is not installed (scripts/setup)";
  renderer_->BeginFrame(Color::Black());
  renderer_->DrawText("\u4E2D", chinese, 60, Rect(0, 0, 100, 100), Color::White());        // 中
  renderer_->DrawText("\u6587", chinese, 60, Rect(100, 0, 100, 100), Color::White());      // 文
  renderer_->DrawText("\u4E2D", FontRef::Default(), 60, Rect(0, 100, 100, 100), Color::White());
  renderer_->DrawText("\u6587", FontRef::Default(), 60, Rect(100, 100, 100, 100), Color::White());
  renderer_->EndFrame();
  auto image = Shoot();
  ASSERT_TRUE(image && image->ok());
  // Compares the left 100 x 100 cell with the one to its right, pixel by pixel. The row at 0 uses
  // the Chinese font, the row at 100 the default one.
  auto differences = [&](int top) {
    int count = 0;
    for (int y = top; y < top + 100; ++y)
      for (int x = 0; x < 100; ++x)
        if (!(image->At(x, y) == image->At(x + 100, y))) ++count;
    return count;
  };
  EXPECT_GT(image->CountDifferent({0, 0, 100, 100}, kBackground), 300) << "the glyph has ink";
  EXPECT_GT(differences(0), 300) << "two characters, two shapes";
  EXPECT_LT(differences(100), 50) << "without the font both are the same box";
}

TEST_F(SdlRendererTest, TexturedSpritesShapesFillsAndClips) {
  auto atlas = WriteSheetAtlas();
  ASSERT_NE(atlas, nullptr);
  Sprite box;
  box.shape = SpriteShape::Rect;
  box.color = Color(1, 1, 0);
  box.label = "OK";

  renderer_->BeginFrame(Color::Black());
  renderer_->DrawSprite(*atlas->GetSprite("green"), Rect(0, 0, 40, 40), Color::White());
  // Tint multiplies: green times half blue-less white stays green, at half strength.
  renderer_->DrawSprite(*atlas->GetSprite("green"), Rect(50, 0, 40, 40), Color(1, 0.5f, 1));
  SpriteDrawOptions flipped;
  flipped.flipX = true;
  renderer_->DrawSprite(*atlas->GetSprite("both"), Rect(100, 0, 40, 20), Color::White(), flipped);
  // The left 25 % of a shape sprite, with its label.
  SpriteDrawOptions quarter;
  // A quarter of 200 pixels is 50, so x = 10 is filled and x = 60 is not.
  quarter.fill = SpriteFill{SpriteFill::Axis::Horizontal, 0.25f, false};
  renderer_->DrawSprite(box, Rect(0, 100, 200, 50), Color::White(), quarter);
  // A clip keeps a full-width bar to its left half.
  renderer_->SetClipRect(Rect(0, 200, 100, 50));
  renderer_->FillRect(Rect(0, 200, 200, 50), Color(0, 0, 1));
  // The clip stays in force until it is taken off; left on, it would cut away the sprite drawn at
  // y = 300 below.
  renderer_->SetClipRect(std::nullopt);
  // The lower half of a vertical fill.
  SpriteDrawOptions lowerHalf;
  // Half of 40 pixels is 20, and this fill starts at the bottom, so rows 320 to 339 are drawn: y =
  // 335 is inside and y = 305 is not.
  lowerHalf.fill = SpriteFill{SpriteFill::Axis::Vertical, 0.5f, false};
  renderer_->DrawSprite(box, Rect(0, 300, 40, 40), Color::White(), lowerHalf);
  renderer_->EndFrame();

  auto image = Shoot();
  ASSERT_TRUE(image && image->ok());
  EXPECT_EQ(image->At(20, 20), (Pixel{0, 255, 0}));
  // 255 x 0.5 = 127.5, which comes out as 128. The lowered channel of the tint is the green one;
  // red and blue are zero in the picture anyway.
  EXPECT_EQ(image->At(70, 20), (Pixel{0, 128, 0}));
  // The picture is drawn at twice its size, so each colour is 20 pixels wide and the change lies
  // at x = 120, between the two points.
  EXPECT_EQ(image->At(105, 10), (Pixel{0, 255, 0}));  // mirrored: green now on the left
  EXPECT_EQ(image->At(135, 10), (Pixel{255, 0, 0}));
  // Read near the top edge, two pixels in, to keep clear of the label in the middle.
  EXPECT_EQ(image->At(10, 102), (Pixel{255, 255, 0}));
  EXPECT_EQ(image->At(60, 102), kBackground);
  EXPECT_EQ(image->At(50, 225), (Pixel{0, 0, 255}));
  EXPECT_EQ(image->At(150, 225), kBackground);
  EXPECT_EQ(image->At(20, 335), (Pixel{255, 255, 0}));
  EXPECT_EQ(image->At(20, 305), kBackground);
}

TEST_F(SdlRendererTest, TiledAndRadialSpritesAndShadowedText) {
  auto atlas = WriteSheetAtlas();
  ASSERT_NE(atlas, nullptr);
  renderer_->BeginFrame(Color::Black());
  // The 20 x 10 red-green picture repeated at its size along 50 pixels, cut at the right.
  SpriteDrawOptions tiled;
  tiled.tiled = true;
  renderer_->DrawSprite(*atlas->GetSprite("both"), Rect(0, 0, 50, 10), Color::White(), tiled);
  // A quarter swept clockwise from the top: the upper-right quarter of the square.
  SpriteDrawOptions dial;
  // A share of 0.25 of the full 360 degrees sweeps 90 degrees. The last flag chooses clockwise;
  // the other direction would fill the upper-left quarter.
  dial.fill = SpriteFill{SpriteFill::Axis::Horizontal, 0.25f, false, 360, 2, true};
  renderer_->DrawSprite(*atlas->GetSprite("green"), Rect(0, 100, 100, 100), Color::White(), dial);
  // A red shadow 6 pixels right and down of white text.
  TextOptions shadowed;
  shadowed.shadowColor = Color(1, 0, 0);
  shadowed.shadowOffset = {6, 6};
  renderer_->DrawText("HH", FontRef::Default(), 40, Rect(0, 250, 200, 60), Color::White(), TextAlignment::UpperLeft,
                      shadowed);
  renderer_->EndFrame();

  auto image = Shoot();
  ASSERT_TRUE(image && image->ok());
  // Copies start at x = 0, 20 and 40, each 10 pixels red and then 10 green. The third is cut at 50
  // and shows only its red half, so x = 45 is red and x = 55 is empty.
  EXPECT_EQ(image->At(5, 5), (Pixel{255, 0, 0}));
  EXPECT_EQ(image->At(15, 5), (Pixel{0, 255, 0}));
  EXPECT_EQ(image->At(25, 5), (Pixel{255, 0, 0}));
  EXPECT_EQ(image->At(45, 5), (Pixel{255, 0, 0}));
  EXPECT_EQ(image->At(55, 5), kBackground);
  // The square's centre is (50, 150). The three points lie in the upper-right, upper-left and
  // lower-right quarters, and only the first is swept.
  EXPECT_EQ(image->At(75, 125), (Pixel{0, 255, 0}));
  EXPECT_EQ(image->At(25, 125), kBackground);
  EXPECT_EQ(image->At(75, 175), kBackground);
  // Smoothed edge pixels between the two colours may fit neither test, so the counts cover the
  // solid parts only.
  int red = 0, white = 0;
  for (int y = 250; y < 310; ++y)
    for (int x = 0; x < 200; ++x) {
      const Pixel p = image->At(x, y);
      if (p.r > 200 && p.g < 60) ++red;
      if (p.r > 200 && p.g > 200) ++white;
    }
  EXPECT_GT(white, 100);
  EXPECT_GT(red, 50) << "the shadow shows beside the glyphs";
}

TEST_F(SdlRendererTest, SlicedSpritesKeepTheirCornersAndStretchTheMiddle) {
  // 30 x 30: a 10-pixel red frame around a green centre.
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(frame, nullptr);
  // A null rectangle fills the whole surface; the green centre is then painted over it, and what
  // stays red is the frame.
  SDL_FillRect(frame, nullptr, SDL_MapRGBA(frame->format, 255, 0, 0, 255));
  SDL_Rect centre{10, 10, 10, 10};
  SDL_FillRect(frame, &centre, SDL_MapRGBA(frame->format, 0, 255, 0, 255));
  // Shoot later writes its screenshot to this same path, so the sprites have to be drawn before
  // the first Shoot.
  ASSERT_EQ(IMG_SavePNG(frame, (dir_ / "frame.png").string().c_str()), 0);
  SDL_FreeSurface(frame);
  auto atlas = SpriteAtlas::Parse("Frames", R"({"texture": "frame.png", "sprites": [
      {"name": "box", "border": [10, 10, 10, 10]}]})", dir_.string());
  ASSERT_NE(atlas, nullptr);
  SpriteDrawOptions sliced;
  // Borders are used only when asked for: the same sprite is drawn below without this flag, and
  // its border stretches with the rest.
  sliced.sliced = true;

  renderer_->BeginFrame(Color::Black());
  renderer_->DrawSprite(*atlas->GetSprite("box"), Rect(0, 0, 200, 100), Color::White(), sliced);
  renderer_->DrawSprite(*atlas->GetSprite("box"), Rect(0, 200, 200, 100), Color::White());
  renderer_->EndFrame();
  auto image = Shoot();
  ASSERT_TRUE(image && image->ok());
  // The corners keep their 10 x 10 pixels, while the middle grows from 10 to 180 pixels across and
  // to 80 down.
  EXPECT_EQ(image->At(5, 5), (Pixel{255, 0, 0}));
  EXPECT_EQ(image->At(100, 5), (Pixel{255, 0, 0}));
  EXPECT_EQ(image->At(5, 50), (Pixel{255, 0, 0}));
  EXPECT_EQ(image->At(15, 50), (Pixel{0, 255, 0}));   // just inside the 10-pixel border
  EXPECT_EQ(image->At(100, 50), (Pixel{0, 255, 0}));
  // Without slicing the picture is scaled by 200 / 30, so the left frame reaches to about x = 67.
  // Row 250 is halfway down, where only the side frames are red.
  EXPECT_EQ(image->At(15, 250), (Pixel{255, 0, 0}));  // stretched: the frame is 67 pixels wide here
}

TEST_F(SdlRendererTest, ShapeSpritesShowTheirLabel) {
  Sprite button;
  button.shape = SpriteShape::RoundRect;
  button.color = Color(0.1f, 0.1f, 0.6f);
  button.label = "Start";
  renderer_->BeginFrame(Color::Black());
  renderer_->DrawSprite(button, Rect(20, 20, 160, 60), Color::White());
  renderer_->EndFrame();
  auto image = Shoot();
  ASSERT_TRUE(image && image->ok());
  // 0.1 x 255 = 25.5 is stored as 26, and 0.6 x 255 = 153. The point is 5 pixels below the top
  // edge, above the label.
  EXPECT_EQ(image->At(100, 25), (Pixel{26, 26, 153}));
  EXPECT_EQ(image->At(20, 20), kBackground);  // a rounded corner
  // Needs all three channels above 200; the fill has only 26 in red and green, so just the label's
  // pixels can count.
  int white = 0;
  for (int y = 20; y < 80; ++y)
    for (int x = 20; x < 180; ++x)
      if (Pixel p = image->At(x, y); p.r > 200 && p.g > 200 && p.b > 200) ++white;
  EXPECT_GT(white, 20);  // light label ink on the dark fill
}

TEST_F(SdlRendererTest, RotatedSpriteTurnsCounterClockwise) {
  // The red-green bar stood up a quarter turn counter-clockwise: its right (green) end on top.
  auto atlas = WriteSheetAtlas();
  ASSERT_NE(atlas, nullptr);
  SpriteDrawOptions turned;
  // The turn is around the middle of the rectangle, (100, 200): the 100 x 50 bar becomes 50 wide
  // and 100 high, covering x 75 to 125 and y 150 to 250.
  turned.rotationDegrees = 90;
  renderer_->BeginFrame(Color::Black());
  renderer_->DrawSprite(*atlas->GetSprite("both"), Rect(50, 175, 100, 50), Color::White(), turned);
  renderer_->EndFrame();
  auto image = Shoot();
  ASSERT_TRUE(image && image->ok());
  EXPECT_EQ(image->At(100, 170), (Pixel{0, 255, 0}));
  EXPECT_EQ(image->At(100, 230), (Pixel{255, 0, 0}));
  // Inside the rectangle as passed in but outside the turned bar, so it shows that no unturned
  // copy was drawn.
  EXPECT_EQ(image->At(60, 200), kBackground);
}

TEST_F(SdlRendererTest, ScreenshotIntoAMissingFolderIsCreatedAndABadPathFails) {
  // An empty blue frame is enough: blue at (0, 0) shows that the file holds this frame and not
  // just a blank image.
  renderer_->BeginFrame(Color(0, 0, 1));
  renderer_->EndFrame();
  fs::path nested = dir_ / "a" / "b" / "shot.png";
  ASSERT_TRUE(renderer_->SaveScreenshot(nested.string()));
  Image image(nested);
  ASSERT_TRUE(image.ok());
  EXPECT_EQ(image.At(0, 0), (Pixel{0, 0, 255}));

  // Folders can't be created under /proc, not even by root, so this fails whatever rights the
  // tests run with. The failure has to come back as false and also be logged.
  EXPECT_FALSE(renderer_->SaveScreenshot("/proc/corvel/shot.png"));
  EXPECT_GE(log_.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace Corvel::Platform
