/*
 * Checks the world's queries and object lifetime: finding objects by path or component type,
 * grouping roots into scenes, destroying objects, and keeping the active state right across the
 * hierarchy. The fixture builds a small tree with one inactive branch, which most lookup tests use
 * to show what is skipped by default and what is found on request. The remaining tests add their
 * own objects beside that tree.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Corvel::Platform {
namespace {

class Marker : public Component {};
// Derives from Marker so that a query for the base type must find it too.
class SpecialMarker : public Marker {};

class WorldTest : public ::testing::Test {
 protected:
  WorldTest() {
    canvas = world.CreateGameObject("Canvas");
    panel = world.CreateGameObject("Panel", &canvas->transform());
    button = world.CreateGameObject("Button", &panel->transform());
    hidden = world.CreateGameObject("Hidden", &canvas->transform());
    hiddenChild = world.CreateGameObject("Deep", &hidden->transform());
    // Only Hidden's own flag is cleared; Deep becomes inactive through its parent. Queries that
    // skip inactive objects must therefore look at the whole chain of parents.
    hidden->SetActive(false);
  }
  LogCapture log;
  Engine engine;
  World& world = engine.world();
  GameObject *canvas, *panel, *button, *hidden, *hiddenChild;
};

TEST_F(WorldTest, FindByPath) {
  EXPECT_EQ(world.Find("Canvas/Panel/Button"), button);
  EXPECT_EQ(world.Find("/Canvas/Panel"), panel);
  EXPECT_EQ(world.Find("Canvas"), canvas);
  EXPECT_EQ(world.Find("Button"), button);        // a bare name matches anywhere
  EXPECT_EQ(world.Find("Panel/Button"), button);  // a relative path may start below the roots
  // The leading slash ties the path to a root object, and Panel is not a root.
  EXPECT_EQ(world.Find("/Panel/Button"), nullptr);
  EXPECT_EQ(world.Find("Canvas/Nope"), nullptr);
  // An empty path matches nothing here.
  EXPECT_EQ(world.Find(""), nullptr);
  EXPECT_EQ(world.Find("Canvas/Hidden"), nullptr);
  EXPECT_EQ(world.Find("Canvas/Hidden/Deep"), nullptr);
  EXPECT_EQ(world.FindIncludingInactive("Canvas/Hidden/Deep"), hiddenChild);
  EXPECT_EQ(world.FindIncludingInactive("Deep"), hiddenChild);
}

TEST_F(WorldTest, FindSkipsObjectsWaitingToBeDestroyed) {
  // Destroy is deferred: without a tick the button is still alive, yet a search no longer passes
  // through its doomed parent.
  world.Destroy(panel);
  EXPECT_EQ(world.Find("Canvas/Panel/Button"), nullptr);
  EXPECT_TRUE(world.IsAlive(button));
}

TEST_F(WorldTest, FindObjectsOfTypeInHierarchyOrder) {
  // Button gets its marker before the canvas does, so the expected canvas-first results show that
  // order comes from the hierarchy, not from when components were added.
  auto* onButton = button->AddComponent<SpecialMarker>();
  auto* onCanvas = canvas->AddComponent<Marker>();
  auto* onHidden = hiddenChild->AddComponent<Marker>();
  EXPECT_EQ(world.FindObjectOfType<Marker>(), onCanvas);
  EXPECT_EQ(world.FindObjectOfType<SpecialMarker>(), onButton);
  EXPECT_EQ(world.FindObjectsOfType<Marker>(), (std::vector<Marker*>{onCanvas, onButton}));
  // With the flag set inactive objects are included, and Deep comes last because Hidden was
  // created after Panel.
  EXPECT_EQ(world.FindObjectsOfType<Marker>(true), (std::vector<Marker*>{onCanvas, onButton, onHidden}));
  EXPECT_EQ(canvas->GetComponentInChildren<SpecialMarker>(), onButton);
  // The search upwards begins at the object itself, so the button's own component is found before
  // the canvas's.
  EXPECT_EQ(button->GetComponentInParent<Marker>(), onButton);
  EXPECT_EQ(panel->GetComponentInParent<Marker>(), onCanvas);
  EXPECT_EQ(canvas->GetComponentsInChildren<Marker>(true).size(), 3u);
}

TEST_F(WorldTest, ScenesGroupRootsAndDestroyTogether) {
  int battle = world.CreateSceneHandle("Battle");
  EXPECT_NE(battle, 0);
  EXPECT_EQ(world.SceneName(battle), "Battle");
  // Handle 0 is the scene that exists from the start, so CreateSceneHandle must not return it.
  EXPECT_EQ(world.SceneName(0), "Main");
  // New root objects go into the active scene. It is set back to 0 below, so that later objects
  // would not land in the battle scene.
  world.SetActiveScene(battle);
  GameObject* field = world.CreateGameObject("Field");
  GameObject* unit = world.CreateGameObject("Unit", &field->transform());
  world.SetActiveScene(0);

  EXPECT_EQ(field->sceneHandle(), battle);
  EXPECT_EQ(unit->sceneHandle(), battle);
  EXPECT_EQ(canvas->sceneHandle(), 0);
  EXPECT_EQ(world.RootObjects(battle), (std::vector<GameObject*>{field}));

  // Takes effect at once, children included, with no tick. Afterwards the handle is unknown and
  // its name reads as an empty string.
  world.DestroyScene(battle);
  EXPECT_FALSE(world.IsAlive(field));
  EXPECT_FALSE(world.IsAlive(unit));
  EXPECT_TRUE(world.IsAlive(canvas));
  EXPECT_EQ(world.SceneName(battle), "");
}

// activeInHierarchy is kept between calls; every change that can flip it must show at once.
TEST_F(WorldTest, ActiveInHierarchyFollowsFlagsAndReparenting) {
  World& w = engine.world();
  GameObject* top = w.CreateGameObject("Top");
  GameObject* middle = w.CreateGameObject("Middle", &top->transform());
  GameObject* leaf = w.CreateGameObject("Leaf", &middle->transform());
  GameObject* elsewhere = w.CreateGameObject("Elsewhere");
  EXPECT_TRUE(leaf->activeInHierarchy());
  // The version marks changes in the hierarchy; a query that moved it would make a kept answer
  // look out of date.
  const std::uint64_t before = w.hierarchyVersion();
  EXPECT_TRUE(leaf->activeInHierarchy());
  EXPECT_EQ(w.hierarchyVersion(), before) << "asking changes nothing";

  top->SetActive(false);
  EXPECT_FALSE(leaf->activeInHierarchy());
  // The leaf moves from under an inactive root to an active one. Its own flag never changes, so
  // the kept answer must be dropped on reparenting.
  leaf->transform().SetParent(&elsewhere->transform(), false);
  EXPECT_TRUE(leaf->activeInHierarchy());
  elsewhere->SetActive(false);
  EXPECT_FALSE(leaf->activeInHierarchy());
  // Middle is inactive through Top at this point, and switching Top on must reach the leaf two
  // levels down.
  leaf->transform().SetParent(&middle->transform(), false);
  top->SetActive(true);
  EXPECT_TRUE(leaf->activeInHierarchy());
  middle->SetActive(false);
  EXPECT_FALSE(leaf->activeInHierarchy());
  EXPECT_TRUE(top->activeInHierarchy());
}

TEST_F(WorldTest, CurrentIsTheEngineWorldAndInstanceIdsAreUnique) {
  EXPECT_EQ(World::Current(), &world);
  EXPECT_EQ(Engine::Current(), &engine);
  EXPECT_NE(canvas->instanceId(), panel->instanceId());
  GameObject* made = world.CreateGameObject("X");
  int id = made->instanceId();
  world.DestroyImmediate(made);
  // Ids keep growing, so the id of a destroyed object is not handed out again to the next one.
  EXPECT_GT(world.CreateGameObject("Y")->instanceId(), id);
}

}  // namespace
}  // namespace Corvel::Platform
