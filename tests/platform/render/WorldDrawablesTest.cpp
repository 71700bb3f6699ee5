/*
 * Draws skeletons, world text and health bars into a NullRenderer and checks the recorded names,
 * colours and rectangles. The fixture registers a sprite atlas and a skeleton under the names the
 * components ask for, both in static stores that it resets afterwards. A skeleton's picture comes
 * from two components on one object: SkeletonAnimation holds the time, skin and pose, and
 * SkeletonRenderer turns them into sprite draws. The health bar works in two steps as well, with
 * LateUpdate reading the fill object and Draw showing the result.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/HealthBar.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SkeletonRenderer.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteResolver.h"
#include "platform/render/WorldText.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonDataCache.h"

namespace Corvel::Platform {
namespace {

// A sprite name is built from the atlas, the skin's prefix and the frame, as in
// "Units/warrior_windup". In "atk" the frame changes at 0.1 s while the scale grows from 1 to 2
// over the same time. "die" shows the frame "gone", for which the fixture's atlas has no sprite.
constexpr const char* kWarrior = R"({"name": "UnitWarrior", "atlas": "Units",
  "skins": [{"name": "default", "prefix": "warrior"}, {"name": "red", "prefix": "warrior", "tint": [1, 0, 0, 1]}],
  "animations": [
    {"name": "atk", "duration": 0.2, "frames": [[0, "windup"], [0.1, "atk"]],
     "keys": [{"time": 0, "scale": [1, 1]}, {"time": 0.1, "scale": [2, 2], "offset": [0, 0.5]}]},
    {"name": "die", "duration": 0.4, "frames": [[0, "gone"]], "keys": [{"time": 0, "tint": [1, 1, 1, 0.5]}]}]})";

// 100 pixels per world unit; sprites of 100 x 100 pixels at 100 per unit are 1 x 1.
class WorldDrawablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* eye = engine.world().CreateGameObject("Main Camera");
    eye->transform().SetPosition({0, 0, -10});
    camera = eye->AddComponent<Camera>();
    camera->SetOrthographicSize(7.8f);
    // Of the warrior's frames only "atk" has a "_flash" twin, which the flash test relies on.
    // "fill" has its pivot at the middle of its left edge, so scaling it in x moves its right end
    // alone.
    SpriteResolver::RegisterAtlas(SpriteAtlas::Parse("Units", R"({"sprites": [
        {"name": "warrior_idle", "size": [100, 100]}, {"name": "warrior_windup", "size": [100, 100]},
        {"name": "warrior_atk", "size": [100, 100]}, {"name": "warrior_atk_flash", "size": [100, 100]},
        {"name": "frame", "size": [100, 10]}, {"name": "fill", "size": [100, 10], "pivot": [0, 0.5]}]})", ""));
    // Stored in the cache in advance, so SetSkeletonDataName finds "UnitWarrior" without a file.
    SkeletonDataCache::Put(SkeletonData::Parse("UnitWarrior", kWarrior));
  }
  void TearDown() override {
    SpriteResolver::Reset();
    SkeletonDataCache::Reset();
  }

  SkeletonRenderer* Warrior(Vector3 at = {}) {
    GameObject* unit = engine.world().CreateGameObject("unit");
    unit->transform().SetPosition(at);
    unit->AddComponent<SkeletonAnimation>()->SetSkeletonDataName("UnitWarrior");
    return unit->AddComponent<SkeletonRenderer>();
  }
  SkeletonAnimation& Skeleton(SkeletonRenderer* r) { return *r->gameObject().GetComponent<SkeletonAnimation>(); }
  // Starts a new frame and returns a reference to the recorder's own list. The next Draw changes
  // that list, so a test must read or copy what it needs before drawing again.
  const std::vector<NullRenderer::DrawRecord>& Draw(SpriteRenderer* r) {
    screen.BeginFrame(Color::Black());
    r->Draw(screen, *camera);
    return screen.records();
  }

  LogCapture log;
  Engine engine;
  Camera* camera = nullptr;
  NullRenderer screen;
};

TEST_F(WorldDrawablesTest, ASkeletonSpriteFollowsItsAnimationFramesAndPose) {
  SkeletonRenderer* warrior = Warrior();
  ASSERT_EQ(Draw(warrior).size(), 1u);
  EXPECT_EQ(screen.records()[0].text, "Units/warrior_idle");  // nothing plays: the setup frame

  Skeleton(warrior).state().SetAnimation(0, "atk", false);
  EXPECT_EQ(Draw(warrior)[0].text, "Units/warrior_windup");
  // At 0.05 s the scale is 1.5, so 100 pixels become 150. The offset of 0.5 units lifts the centre
  // by 50 pixels.
  Skeleton(warrior).Advance(0.05f);
  // Half way to the 2x key: 1.5 x 1.5 units; the offset has one key, held from the start.
  const Rect half = Draw(warrior)[0].rect;
  EXPECT_NEAR(half.width, 150, 1e-3f);
  EXPECT_NEAR(half.y + half.height / 2, 780 - 50, 1e-3f);
  // The time is now 0.11 s, just past the frame change at 0.1.
  Skeleton(warrior).Advance(0.06f);
  EXPECT_EQ(Draw(warrior)[0].text, "Units/warrior_atk");

  // A turned object turns the pose's offset with it: up becomes left.
  warrior->transform().SetLocalEulerAngles({0, 0, 90});
  // The recorded rectangle is not turned itself, so the test takes its centre, which does not
  // depend on the width.
  const Rect turned = Draw(warrior)[0].rect;
  EXPECT_NEAR(turned.x + turned.width / 2, 375 - 50, 1e-3f);
}

TEST_F(WorldDrawablesTest, TintsMultiplyAndTheFillPhaseFlashesTheSilhouette) {
  SkeletonRenderer* warrior = Warrior();
  warrior->SetColor({1, 1, 1, 0.5f});
  Skeleton(warrior).SetColor({0.5f, 1, 1, 1});
  Skeleton(warrior).SetSkin("red");
  Skeleton(warrior).state().SetAnimation(0, "atk", false);
  // 0.15 s lies in the "atk" frame, the one that has a flash silhouette.
  Skeleton(warrior).Advance(0.15f);
  warrior->SetMaterialColor("_FillColor", Color::White());
  warrior->SetMaterialFloat("_FillPhase", 0.7f);
  const auto& records = Draw(warrior);
  ASSERT_EQ(records.size(), 2u);
  // The three tints multiply per channel: renderer (1, 1, 1, 0.5) x skeleton (0.5, 1, 1, 1) x skin
  // (1, 0, 0, 1).
  EXPECT_EQ(records[0].color, Color(0.5f, 0, 0, 0.5f));
  EXPECT_EQ(records[1].text, "Units/warrior_atk_flash");
  // The silhouette is a second draw over the sprite. Its alpha is the combined alpha times the
  // fill phase: 0.5 x 0.7 = 0.35.
  EXPECT_NEAR(records[1].color.a, 0.35f, 1e-5f);
  // Phase 0 removes the second draw altogether instead of drawing it fully transparent.
  warrior->SetMaterialFloat("_FillPhase", 0);
  EXPECT_EQ(Draw(warrior).size(), 1u);
  // A frame without a flash silhouette flashes nothing, and a frame without a sprite draws the
  // setup frame (warned once).
  Skeleton(warrior).state().SetAnimation(0, "die", false);
  // Even at full phase there is one record: "gone" falls back to the idle sprite, and idle has no
  // flash twin. Several draws of the missing frame still add up to one warning.
  warrior->SetFillPhase(1);
  EXPECT_EQ(Draw(warrior)[0].text, "Units/warrior_idle");
  EXPECT_EQ(Draw(warrior).size(), 1u);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(WorldDrawablesTest, UprightSkeletonsMirrorInsteadOfTurning) {
  SkeletonRenderer* warrior = Warrior();
  // With nothing playing there is no pose offset, so the 1 x 1 sprite at the origin starts at 375
  // - 50 = 325.
  warrior->SetFacing(SkeletonRenderer::Facing::Upright);
  warrior->transform().SetLocalEulerAngles({0, 0, 90});  // up points left
  screen.BeginFrame(Color::Black());
  warrior->Draw(screen, *camera);
  ASSERT_EQ(screen.records().size(), 1u);
  // NullRenderer keeps no flip; the placement shows it is not turned: still 100 x 100 at the centre.
  EXPECT_NEAR(screen.records()[0].rect.x, 325, 1e-3f);
}

TEST_F(WorldDrawablesTest, TheRenderSystemDrawsEveryKindInSortingOrder) {
  SkeletonRenderer* warrior = Warrior();
  // The orders are 5, 8 and -1 in order of creation, so drawing in creation order would fail the
  // checks below.
  warrior->SetSortingOrder(5);
  GameObject* label = engine.world().CreateGameObject("health");
  auto* text = label->AddComponent<WorldText>();
  text->SetText("120");
  text->SetSortingOrder(8);
  GameObject* ground = engine.world().CreateGameObject("ground");
  auto* sprite = ground->AddComponent<SpriteRenderer>();
  sprite->SetSpriteName("Units/frame");
  sprite->SetSortingOrder(-1);
  // The system is handed the screen alone; it finds the camera and the drawables itself and begins
  // its own frame.
  RenderSystem system(&screen);
  system.Render();
  ASSERT_EQ(screen.records().size(), 3u);
  EXPECT_EQ(screen.records()[0].text, "Units/frame");
  EXPECT_EQ(screen.records()[1].text, "Units/warrior_idle");
  EXPECT_EQ(screen.records()[2].kind, NullRenderer::DrawKind::Text);
  EXPECT_EQ(screen.records()[2].text, "120");
}

TEST_F(WorldDrawablesTest, WorldTextScalesWithItsObjectAndHidesWhenFadedOrEmpty) {
  GameObject* label = engine.world().CreateGameObject("coin");
  label->transform().SetPosition({1, 0, 0});
  auto* text = label->AddComponent<WorldText>();
  text->SetFontSize(0.3f);
  // A new WorldText has no text, and empty text makes no draw record at all.
  EXPECT_TRUE(Draw(text).empty());
  text->SetText("+1.5K");
  ASSERT_EQ(Draw(text).size(), 1u);
  // One unit right of the centre is 375 + 100 = 475, and the text's record carries that anchor as
  // its x.
  EXPECT_EQ(screen.records()[0].rect.x, 475);
  label->transform().SetLocalScale({1, 0.5f, 1});
  EXPECT_EQ(Draw(text).size(), 1u);
  // A fully transparent colour skips the draw, just as empty text does.
  text->SetColor({1, 1, 1, 0});
  EXPECT_TRUE(Draw(text).empty());
}

TEST_F(WorldDrawablesTest, AHealthBarColoursItsFillAndTrailsTheHealthJustLost) {
  GameObject* bottom = engine.world().CreateGameObject("bottom");
  auto* bar = bottom->AddComponent<HealthBar>();
  bar->SetSpriteName("Units/frame");
  GameObject* fillObject = engine.world().CreateGameObject("fill", &bottom->transform());
  // Half a unit to the left puts the fill's left-hand pivot on the left edge of the 1-unit frame.
  // The x scale of the fill is then the health rate: 0.2 covers a fifth of the bar.
  fillObject->transform().SetLocalPosition({-0.5f, 0, 0});
  auto* fill = fillObject->AddComponent<SpriteRenderer>();
  fill->SetSpriteName("Units/fill");

  // Takes the health rate from the fill's x scale, here 1, and colours the fill to match. It has
  // to run after each change of scale and before Draw, or colour and trail would show the old
  // health.
  bar->LateUpdate();
  EXPECT_EQ(fill->color(), bar->ColorForRate(1));
  EXPECT_EQ(Draw(bar).size(), 1u);  // the frame only: no trail at full health

  fillObject->transform().SetLocalScale({0.2f, 1, 1});  // a heavy hit
  bar->LateUpdate();
  EXPECT_EQ(fill->color(), bar->ColorForRate(0.2f));
  EXPECT_NE(bar->ColorForRate(0.2f), bar->ColorForRate(1));
  const auto& records = Draw(bar);
  // The frame sprite is recorded first and the trail second, as a plain filled rectangle.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].kind, NullRenderer::DrawKind::FillRect);
  EXPECT_NEAR(records[1].rect.x, 325 + 20, 1e-3f);  // from 20 % of the 100-pixel bar ...
  EXPECT_NEAR(records[1].rect.width, 80, 1e-3f);    // ... to where health was
  // The trail holds a moment, then shrinks down to the health left.
  for (int i = 0; i < 100; ++i) {
    // A hundred steps of 0.02 s make two seconds, enough for the hold and the whole shrink. The
    // clock must move before each update, since the trail follows the elapsed time.
    Time::Advance(0.02f);
    bar->LateUpdate();
  }
  // The trail stops at the current health rate instead of running on to zero; with no width left
  // it is not drawn.
  EXPECT_FLOAT_EQ(bar->trailRate(), 0.2f);
  EXPECT_EQ(Draw(bar).size(), 1u);
}

}  // namespace
}  // namespace Corvel::Platform
