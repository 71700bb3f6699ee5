// A battle drawn in the window (SDL's offscreen driver): the map, units, enemies, health bars and
// flying projectiles are on screen, and the battle area changes as the battle runs. The two
// frames are kept in the build dir for a look.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "battle/debug/BattleDebugDraw.h"
#include "battle/debug/MapGridDraw.h"
#include "battle/effects/EntityBallisticObject.h"
#include "battle/effects/EntityEffectLogicBase.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "shell/entry/GameEntry.h"
#include "platform/framework/Entity.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/UIRenderer.h"
#include "shell/entities/EntityLoader.h"
#include "tests/battle/BattleRig.h"

namespace Corvel {
namespace {

namespace fs = std::filesystem;
using Testing::BattleRig;

struct Shot {
  SDL_Surface* image = nullptr;
  ~Shot() {
    if (image) SDL_FreeSurface(image);
  }
  const Uint8* At(int x, int y) const { return static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4; }
};

std::unique_ptr<Shot> Take(Platform::RenderSystem& system, Platform::SdlRenderer& window, const fs::path& path) {
  system.Render();
  if (!window.SaveScreenshot(path.string())) return nullptr;
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  if (loaded == nullptr) return nullptr;
  auto shot = std::make_unique<Shot>();
  shot->image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  return shot;
}

// Shown entities whose logic is a Logic.
template <typename Logic>
int Shown(LevelControl& control) {
  int count = 0;
  for (const auto& [serial, entity] : control.entityLoader->GetAllEntities())
    count += dynamic_cast<Logic*>(entity->Logic()) != nullptr;
  return count;
}

int Projectiles(LevelControl& control) { return Shown<EntityBallisticObject>(control); }

TEST(BattleScreenshot, ABattleIsDrawnAndMovesOn) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::unique_ptr<Platform::SdlRenderer> window = Platform::SdlRenderer::Create({});
  if (!window) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  BattleRig rig;
  Platform::RenderSystem system(window.get());
  Platform::UIRenderer ui;
  ui.Attach(&system);

  // Archers against an episode whose maps hold enemy archers: shots fly both ways.
  rig.StartLevel(Data::LevelType::MainLine, 2, 1, 2);
  rig.SendTroop(2);
  rig.SendTroop(1);
  ASSERT_TRUE(rig.RunUntil([&] { return Projectiles(rig.control()) >= 2; }, 1500)) << "no projectile flew";
  auto first = Take(system, *window, fs::path(CORVEL_BINARY_DIR) / "battle-frame-1.png");
  ASSERT_TRUE(first && first->image);
  rig.RunFrames(60);
  auto second = Take(system, *window, fs::path(CORVEL_BINARY_DIR) / "battle-frame-2.png");
  ASSERT_TRUE(second && second->image);
  ASSERT_EQ(first->image->w, 750);
  ASSERT_EQ(first->image->h, 1560);

  // The battle area lies between the main form's panels (170 px at the top, 240 at the bottom).
  std::set<Uint32> colours;
  int changed = 0;
  for (int y = 200; y < 1300; y += 3)
    for (int x = 0; x < 750; x += 3) {
      const Uint8* a = first->At(x, y);
      const Uint8* b = second->At(x, y);
      colours.insert(a[0] << 16 | a[1] << 8 | a[2]);
      changed += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 30;
    }
  EXPECT_GT(colours.size(), 200u) << "the battle area is nearly blank";
  EXPECT_GT(changed, 100) << "nothing moved between the two frames";
  ui.Detach();
}

int Effects(LevelControl& control) { return Shown<EntityEffectLogicBase>(control); }

// Card skills and marks on top of the archers' shots, then the debug grid over the same battle.
TEST(BattleScreenshot, EffectsInFlightAndTheDebugGridAreDrawn) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::unique_ptr<Platform::SdlRenderer> window = Platform::SdlRenderer::Create({});
  if (!window) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  BattleRig rig;
  Platform::RenderSystem system(window.get());
  Platform::UIRenderer ui;
  ui.Attach(&system);

  rig.StartLevel(Data::LevelType::MainLine, 2, 1, 2);
  rig.SendTroop(2);
  rig.SendTroop(1);
  ASSERT_TRUE(rig.RunUntil([&] { return Projectiles(rig.control()) >= 1 && !rig.Enemies().empty(); }, 1500));
  LevelControl& control = rig.control();
  control.AddCardCooldown(Data::EnumCard::Inferno, 2, {1, 1}, {});
  control.AddCardCooldown(Data::EnumCard::DeathRay, 2, {1, 1}, {});
  ASSERT_TRUE(rig.RunUntil([&] { return Effects(control) >= 6; }, 200)) << "no card skill in flight";
  rig.RunFrames(12);
  for (EntityUnitLogicBase* enemy : rig.Enemies()) {
    control.CreateCriticalStrikeEntity(enemy->Position2D());
    control.CreateKnockBackEntity(enemy->Position2D(), {0, 0, 20}, -1);
  }
  control.CreateCoinDropEntity({0, 1}, BIorF(1500));
  rig.RunFrames(6);
  auto effects = Take(system, *window, fs::path(CORVEL_BINARY_DIR) / "battle-effects.png");
  ASSERT_TRUE(effects && effects->image);

  const int overlay = BattleDebugDraw::Install(system);
  BattleDebugDraw::AddSceneTools(*Platform::World::Current());
  auto grid = Take(system, *window, fs::path(CORVEL_BINARY_DIR) / "battle-debug-grid.png");
  ASSERT_TRUE(grid && grid->image);
  // The grid brightens whole columns of the battle area: count columns whose pixels all got
  // lighter between the two frames (a half-white line over anything).
  int brighter = 0;
  for (int x = 0; x < 750; ++x) {
    int lighter = 0;
    for (int y = 300; y < 1200; y += 30) {
      const Uint8* a = effects->At(x, y);
      const Uint8* b = grid->At(x, y);
      lighter += b[0] + b[1] + b[2] > a[0] + a[1] + a[2] + 30;
    }
    brighter += lighter >= 25;
  }
  EXPECT_GE(brighter, 4) << "no grid line over the battle";
  system.RemoveOverlayDrawer(overlay);
  if (Platform::GameObject* tools = Platform::World::Current()->Find("debug_draw")) tools->SetActive(false);
  ui.Detach();
}

}  // namespace
}  // namespace Corvel
