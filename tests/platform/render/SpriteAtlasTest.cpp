/*
 * Exercises SpriteAtlas against JSON text and a real PNG on disk. The fixture writes sheet.png
 * into a folder of its own, and the tests hand that folder to Parse, which looks for relative
 * texture names there, or write a JSON file beside the image for LoadFile. Results are read back
 * through GetSprite, and failures through the captured log. Two levels of failure are kept apart:
 * a document that is no atlas gives a null atlas, while a bad sprite entry is dropped with an
 * error and its neighbours stay.
 */
#include "platform/render/SpriteAtlas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/core/Log.h"

namespace Corvel::Platform {
namespace {

namespace fs = std::filesystem;

// A temporary folder holding a 64 x 32 PNG, removed afterwards.
class AtlasFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time in separate processes
    // from sharing, and deleting, one folder.
    dir_ = fs::temp_directory_path() / ("corvel-atlas-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 200, 30, 255));
    // A fatal assertion in SetUp makes gtest skip the test body but still run TearDown, so a
    // failed save leaves no folder behind.
    ASSERT_EQ(IMG_SavePNG(surface, (dir_ / "sheet.png").string().c_str()), 0);
    SDL_FreeSurface(surface);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  LogCapture log_;
};

TEST_F(AtlasFolder, ParsesShapesWithColourLabelBorderAndSize) {
  // The "name" in the JSON wins over the first argument, so "fallback" must not appear in any full
  // name.
  auto atlas = SpriteAtlas::Parse("fallback", R"({
    "name": "Common",
    "sprites": [
      {"name": "panel", "shape": "roundrect", "color": [255, 0, 51, 128], "label": "Panel",
       "border": [4, 5, 6, 7], "size": [200, 120], "pivot": [0.5, 0], "pixelsPerUnit": 50},
      {"name": "dot", "shape": "circle", "color": [0, 255, 0]},
      {"name": "plain"}
    ]})", dir_.string());
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->name(), "Common");
  ASSERT_EQ(atlas->sprites().size(), 3u);

  auto panel = atlas->GetSprite("panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->shape, SpriteShape::RoundRect);
  // JSON channels run from 0 to 255 while Color holds 0 to 1: the 255 of "dot" compares equal to 1
  // further down.
  EXPECT_EQ(panel->color, Color::FromBytes(255, 0, 51, 128));
  EXPECT_EQ(panel->label, "Panel");
  EXPECT_EQ(panel->border, (SpriteBorder{4, 5, 6, 7}));
  EXPECT_EQ(panel->size, Vector2(200, 120));
  EXPECT_EQ(panel->pivot, Vector2(0.5f, 0));
  EXPECT_EQ(panel->pixelsPerUnit, 50);
  EXPECT_FALSE(panel->hasTexture());
  EXPECT_EQ(panel->fullName(), "Common/panel");

  auto dot = atlas->GetSprite("dot");
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(dot->shape, SpriteShape::Circle);
  EXPECT_EQ(dot->color, Color(0, 1, 0, 1));  // three channels: opaque
  // An entry with nothing but a name is valid, and its shape defaults to Rect.
  EXPECT_EQ(atlas->GetSprite("plain")->shape, SpriteShape::Rect);
  EXPECT_EQ(atlas->GetSprite("missing"), nullptr);
  // Comes after the lookup of "missing", so it also shows that an unknown name gives null without
  // logging an error.
  EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_F(AtlasFolder, UsesTheGivenNameWhenTheJsonHasNone) {
  auto atlas = SpriteAtlas::Parse("Battle", R"({"sprites": [{"name": "a"}]})", dir_.string());
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->name(), "Battle");
  EXPECT_EQ(atlas->GetSprite("a")->fullName(), "Battle/a");
}

TEST_F(AtlasFolder, TextureRegionsAndWholeImageSprites) {
  // The regions are checked against the 64 x 32 image. "left" ends at x 32 and y 32, touching the
  // bottom edge, and is accepted; "outside" would end at 40 + 32 = 72, past the width of 64, and
  // is refused.
  auto atlas = SpriteAtlas::Parse("Sheet", R"({"texture": "sheet.png", "sprites": [
      {"name": "left", "rect": [0, 0, 32, 32]},
      {"name": "whole"},
      {"name": "outside", "rect": [40, 0, 32, 32]}]})", dir_.string());
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(fs::path(atlas->texturePath()), dir_ / "sheet.png");

  auto left = atlas->GetSprite("left");
  ASSERT_NE(left, nullptr);
  EXPECT_TRUE(left->hasTexture());
  ASSERT_TRUE(left->region.has_value());
  EXPECT_EQ(*left->region, Rect(0, 0, 32, 32));
  // Without a "size" key the sprite takes the size of its region.
  EXPECT_EQ(left->size, Vector2(32, 32));

  auto whole = atlas->GetSprite("whole");
  ASSERT_NE(whole, nullptr);
  // An empty region stands for the whole image, so code that uses a sprite must test it before
  // reading it.
  EXPECT_FALSE(whole->region.has_value());
  EXPECT_EQ(whole->size, Vector2(64, 32));  // read from the PNG header

  EXPECT_EQ(atlas->GetSprite("outside"), nullptr);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "outside the 64x32 texture"));
}

TEST_F(AtlasFolder, MissingTextureIsReportedAndSpritesFallBackToShapes) {
  // A texture that cannot be found does not fail the parse: the error is logged, and the sprite
  // stays usable without a texture.
  auto atlas = SpriteAtlas::Parse("Lost", R"({"texture": "nowhere.png", "sprites": [
      {"name": "hero", "rect": [0, 0, 48, 40], "label": "Hero"}]})", dir_.string());
  ASSERT_NE(atlas, nullptr);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "nowhere.png"));
  auto hero = atlas->GetSprite("hero");
  ASSERT_NE(hero, nullptr);
  EXPECT_FALSE(hero->hasTexture());
  EXPECT_EQ(hero->size, Vector2(48, 40));  // the region still gives the shape its size
}

TEST_F(AtlasFolder, RejectsDocumentsThatAreNotAtlases) {
  const char* cases[] = {
      "{\"sprites\": [",           // broken JSON
      "[1, 2, 3]",                 // not an object
      "{\"sprites\": {\"a\": 1}}",  // sprites not a list
  };
  for (const char* text : cases) {
    // Clearing per case keeps an error logged for an earlier text from satisfying the check on
    // this one.
    log_.ClearLines();
    EXPECT_EQ(SpriteAtlas::Parse("Bad", text, dir_.string()), nullptr) << text;
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Atlas 'Bad'")) << text;
  }
}

TEST_F(AtlasFolder, SkipsEachBadEntryAndKeepsTheRest) {
  struct Case {
    const char* entry;
    // Part of the text the error must contain; for a bad field that is the quoted field name.
    const char* reason;
  };
  const Case cases[] = {
      {R"("just a string")", "not an object"},
      {R"({"shape": "rect"})", "missing \"name\""},
      {R"({"name": ""})", "missing \"name\""},
      {R"({"name": "x", "shape": "hexagon"})", "\"shape\""},
      {R"({"name": "x", "color": [1, 2]})", "\"color\""},
      {R"({"name": "x", "color": [1, 2, "3"]})", "\"color\""},
      {R"({"name": "x", "border": [1, -1, 0, 0]})", "\"border\""},
      {R"({"name": "x", "rect": [0, 0, 0, 10]})", "\"rect\""},
      {R"({"name": "x", "size": [10]})", "\"size\""},
      {R"({"name": "x", "label": 7})", "\"label\""},
      {R"({"name": "x", "pixelsPerUnit": 0})", "\"pixelsPerUnit\""},
      {R"({"name": "good"})", "duplicate name 'good'"},
  };
  for (const Case& c : cases) {
    log_.ClearLines();
    // The bad entry sits between two good ones, so its zero-based index is 1, as in "sprite #1
    // skipped", and finding "after" proves that parsing went on behind it.
    std::string text = std::string(R"({"sprites": [{"name": "good"}, )") + c.entry + R"(, {"name": "after"}]})";
    auto atlas = SpriteAtlas::Parse("Mixed", text, dir_.string());
    ASSERT_NE(atlas, nullptr) << c.entry;
    // Two sprites remain in the duplicate case as well: the first "good" is kept and the second is
    // the one skipped.
    EXPECT_EQ(atlas->sprites().size(), 2u) << c.entry;
    EXPECT_NE(atlas->GetSprite("good"), nullptr) << c.entry;
    EXPECT_NE(atlas->GetSprite("after"), nullptr) << c.entry;
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "sprite #1 skipped")) << c.entry;
    EXPECT_TRUE(log_.Contains(LogLevel::Error, c.reason)) << c.entry;
  }
}

TEST_F(AtlasFolder, LoadFileNamesTheAtlasAfterTheFileAndResolvesTheTextureBesideIt) {
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before LoadFile opens it.
  std::ofstream(dir_ / "Units.json") << R"({"texture": "sheet.png", "sprites": [{"name": "u", "rect": [0, 0, 8, 8]}]})";
  auto atlas = SpriteAtlas::LoadFile((dir_ / "Units.json").string());
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->name(), "Units");
  // The texture is named without a folder, so it is found only if it is looked up beside the JSON
  // file and not in the working directory.
  EXPECT_TRUE(atlas->GetSprite("u")->hasTexture());

  EXPECT_EQ(SpriteAtlas::LoadFile((dir_ / "absent.json").string()), nullptr);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "absent.json"));
}

}  // namespace
}  // namespace Corvel::Platform
