// Every committed skeleton drawn in the window (SDL's offscreen driver) the way the battle draws
// it: each one's cell of the frame must show it. The frame is kept as
// <build>/battle-art-gallery.png for a person to look at.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SkeletonRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteResolver.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonDataCache.h"

namespace Corvel::Platform {
namespace {

namespace fs = std::filesystem;

TEST(BattleArtGallery, EverySkeletonShowsInTheWindow) {
  // SDL picks its video driver when video is initialised, so this has to be set before the window
  // is created.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  LogCapture log;
  std::unique_ptr<SdlRenderer> window = SdlRenderer::Create({});
  if (!window) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  const fs::path res = fs::path(CORVEL_SOURCE_DIR) / "assets" / "GameMain" / "Res";
  SpriteResolver::Reset();
  SkeletonDataCache::Reset();
  for (const auto& entry : fs::directory_iterator(res / "Atlas"))
    if (entry.path().extension() == ".atlas") SpriteResolver::RegisterAtlas(SpriteAtlas::LoadFile(entry.path().string()));
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(res / "Skeletons"))
    if (entry.path().extension() == ".skeleton") files.push_back(entry.path());
  // Directory iteration has no defined order; sorting gives each skeleton the same cell on every
  // run with the same files.
  std::sort(files.begin(), files.end());
  // With no files the checks below would have nothing to look at and the test would pass.
  ASSERT_FALSE(files.empty());

  Engine engine;
  GameObject* eye = engine.world().CreateGameObject("Main Camera");
  eye->transform().SetPosition({0, 0, -10});
  auto* camera = eye->AddComponent<Camera>();
  camera->SetOrthographicSize(7.8f);  // 100 pixels per world unit
  const Color background = Color::FromBytes(40, 44, 60);
  camera->SetBackgroundColor(background);

  // Cells of 1.07 x 1.07 world units, seven across.
  constexpr int kColumns = 7;
  // This is 750 / 7 / 100, about 1.071 units, or 107 pixels.
  constexpr float kCell = 750.0f / kColumns / 100.0f;
  // Remembers where each skeleton was put, so that the saved image can be searched there after
  // rendering.
  struct Placed {
    std::string name;
    int x, y;  // cell centre in screen pixels, y down
  };
  std::vector<Placed> placed;
  for (size_t i = 0; i < files.size(); ++i) {
    const std::string name = files[i].stem().string();
    auto data = SkeletonData::Parse(name, [&] {
      std::ifstream in(files[i]);
      return std::string(std::istreambuf_iterator<char>(in), {});
    }());
    ASSERT_TRUE(data) << name;
    SkeletonDataCache::Put(data);
    // Cells fill row by row: index 9 lands in column 2, row 1.
    const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
    // The view spans -3.75 to 3.75 across and has its top at 7.8, with world y pointing up. The
    // first cell's centre is therefore at about (-3.21, 7.26).
    const float wx = (column + 0.5f) * kCell - 3.75f, wy = 7.8f - (row + 0.5f) * kCell;
    GameObject* object = engine.world().CreateGameObject(name);
    object->transform().SetPosition({wx, wy, 0});
    auto* skeleton = object->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeletonData(data);
    auto* renderer = object->AddComponent<SkeletonRenderer>();
    // Units strike; effects show their first animation part way through.
    const SkeletonClip* shown = data->FindAnimation("atk") ? data->FindAnimation("atk") : data->firstAnimation();
    ASSERT_TRUE(shown) << name;
    skeleton->state().SetAnimation(0, shown->name, shown->loop);
    // Advancing comes before the sprite name is read, so the size measured below belongs to the
    // pose at 40 percent of the clip.
    skeleton->Advance(shown->duration * 0.4f);
    auto sprite = SpriteResolver::Resolve(renderer->CurrentSpriteName());
    ASSERT_TRUE(sprite) << renderer->CurrentSpriteName();
    const float extent = std::max(sprite->size.x, sprite->size.y) / sprite->pixelsPerUnit;
    // Shrinks large sprites to 90 percent of a cell but never enlarges small ones: an extent of 2
    // units gives 1.071 * 0.9 / 2, about 0.48.
    const float scale = std::min(1.0f, kCell * 0.9f / extent);
    object->transform().SetLocalScale({scale, scale, 1});
    if (name == "DeathRay") object->transform().SetPosition({wx, wy - kCell * 0.45f, 0});  // it grows upwards
    // Screen y runs down from the top, so the row is used without the flip needed for wy. The
    // first cell's centre is at pixel (53, 53).
    placed.push_back({name, static_cast<int>((column + 0.5f) * kCell * 100), static_cast<int>((row + 0.5f) * kCell * 100)});
  }
  RenderSystem system(window.get());
  system.Render();
  const fs::path shot = fs::path(CORVEL_BINARY_DIR) / "battle-art-gallery.png";
  ASSERT_TRUE(window->SaveScreenshot(shot.string()));

  SDL_Surface* loaded = IMG_Load(shot.string().c_str());
  ASSERT_NE(loaded, nullptr);
  // RGBA32 puts the bytes in memory as R, G, B, A on any byte order, which the indexing by px[0]
  // to px[2] below relies on.
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  // These must match the camera's background colour above, or empty cells would count as drawn.
  const int bgR = 40, bgG = 44, bgB = 60;
  for (const Placed& p : placed) {
    int shown = 0;
    // The 80 x 80 square stays inside its cell of about 107 pixels, and for the first cell it
    // starts at pixel 13, so it does not leave the image at the left or top.
    for (int y = p.y - 40; y < p.y + 40; ++y)
      for (int x = p.x - 40; x < p.x + 40; ++x) {
        const Uint8* px = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
        // A pixel counts when its three channel differences add up to more than 40, which ignores
        // small deviations. More than 40 of the 6400 pixels must do so.
        shown += std::abs(px[0] - bgR) + std::abs(px[1] - bgG) + std::abs(px[2] - bgB) > 40;
      }
    EXPECT_GT(shown, 40) << p.name << " is not visible in its cell";
  }
  SDL_FreeSurface(image);
  // A warning logged at any point while loading or drawing also fails the test.
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  SpriteResolver::Reset();
  SkeletonDataCache::Reset();
}

}  // namespace
}  // namespace Corvel::Platform
