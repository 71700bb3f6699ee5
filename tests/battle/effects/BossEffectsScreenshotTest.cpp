// The boss effects drawn in the window (SDL's offscreen driver): the tower boss's drops falling
// on the player's units with their warning, a bomb explosion and a catapult's smoke, so each is
// visible; the frame is kept in the build dir as battle-boss-effects.png for a look.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "battle/bosses/EntityUnitBossTower.h"
#include "battle/effects/EntityBoss2SkillBoomObject.h"
#include "battle/effects/EntityBoss2SkillDrop.h"
#include "battle/entitydata/EffectMarkData.h"
#include "battle/entitydata/EntityDataBallisticObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/UIRenderer.h"
#include "tests/battle/effects/ShownEntities.h"

namespace Corvel {
namespace {

namespace fs = std::filesystem;
using Testing::BattleRig;
using Testing::Shown;

TEST(BossEffectsScreenshot, DropsExplosionsAndSmokeAreDrawn) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::unique_ptr<Platform::SdlRenderer> window = Platform::SdlRenderer::Create({});
  if (!window) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  BattleRig rig;
  Platform::RenderSystem system(window.get());
  Platform::UIRenderer ui;
  ui.Attach(&system);
  rig.EmptyField();
  auto* boss = dynamic_cast<EntityUnitBossTower*>(rig.SpawnEnemy(11, {0, 2.5f}));
  ASSERT_NE(boss, nullptr);
  for (int i = 0; i < 4; ++i) {
    EntityUnitLogicBase* own = rig.SpawnOwn(1 + i % 2, {-1.5f + i, -2.5f});
    ASSERT_NE(own, nullptr);
    own->InStun(1000);
  }
  boss->BossReleaseSkill();
  boss->UseSkill1002();
  LevelControl& control = rig.control();
  control.CreateBoomEntity(400003, EntityDataBoomObject::Create(&control, {-1.2f, 0.5f}, {1.6f, 1.6f, 1.6f}));
  control.CreateBoomEntity(400002, EntityDataBoomObject::Create(&control, {1.3f, 0.8f}));
  rig.RunFrames(8);
  ASSERT_FALSE(Shown<EntityBoss2SkillDrop>(rig).empty()) << "the drops are still falling";
  const fs::path path = fs::path(CORVEL_BINARY_DIR) / "battle-boss-effects.png";
  system.Render();
  EXPECT_TRUE(window->SaveScreenshot(path.string()));
  rig.RunFrames(20);
  EXPECT_TRUE(Shown<EntityBoss2SkillDrop>(rig).empty());
  EXPECT_FALSE(Shown<EntityBoss2SkillBoomObject>(rig).empty()) << "binding marks on the units hit";
  system.Render();
  EXPECT_TRUE(window->SaveScreenshot((fs::path(CORVEL_BINARY_DIR) / "battle-boss-marks.png").string()));
  ui.Detach();
}

}  // namespace
}  // namespace Corvel
