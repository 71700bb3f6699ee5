/*
 * Pins down when the world calls each component callback, from Awake to OnDestroy.
 * RecordingComponent writes "object.callback" lines to a shared journal and runs optional hooks,
 * through which a test can change the world in the middle of a callback. A test acts, ticks the
 * engine and compares the lines gathered since the last Take(). Activation, enabling and
 * DestroyImmediate call back at once, while Start, the updates and deferred destruction wait for a
 * tick.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/World.h"
#include "tests/platform/engine/RecordingComponent.h"

namespace Corvel::Platform {
namespace {

using ::testing::ElementsAre;
using Testing::Journal;
using Testing::RecordingComponent;

class LifecycleTest : public ::testing::Test {
 protected:
  LifecycleTest() { Journal().clear(); }
  // Journal lines since the last call.
  std::vector<std::string> Take() {
    // auto makes a copy, which is needed because the next line empties the shared journal.
    auto lines = Journal();
    Journal().clear();
    return lines;
  }
  // Declared before the engine, so that it captures from before the engine is built until after it
  // is destroyed.
  LogCapture log;
  Engine engine;
  // Initialised from engine, so it has to stay declared after it.
  World& world = engine.world();
};

TEST_F(LifecycleTest, FullOrderFromAddToDestroy) {
  GameObject* a = world.CreateGameObject("A");
  a->AddComponent<RecordingComponent>();
  // On an active object both run inside AddComponent; Start is left for the next tick.
  EXPECT_THAT(Take(), ElementsAre("A.Awake", "A.OnEnable"));
  engine.Tick();
  EXPECT_THAT(Take(), ElementsAre("A.Start", "A.Update", "A.LateUpdate"));
  engine.Tick();
  EXPECT_THAT(Take(), ElementsAre("A.Update", "A.LateUpdate"));
  world.Destroy(a);
  // Destroy only marks the object. Pointers to it stay valid until the end of the next tick.
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(world.IsAlive(a));
  engine.Tick();
  // A pending object is no longer updated; it goes at the end of the frame.
  EXPECT_THAT(Take(), ElementsAre("A.OnDisable", "A.OnDestroy"));
  EXPECT_FALSE(world.IsAlive(a));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationThroughItsParent) {
  GameObject* parent = world.CreateGameObject("P");
  parent->SetActive(false);
  // The parent is already inactive, so the child is asleep from the start although its own active
  // flag is set.
  GameObject* child = world.CreateGameObject("C", &parent->transform());
  child->AddComponent<RecordingComponent>();
  parent->AddComponent<RecordingComponent>();
  engine.Tick();
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(child->activeInHierarchy());

  parent->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"));
  EXPECT_TRUE(child->activeInHierarchy());
  engine.Tick();
  // Activation goes from parent to child, but Start and the updates follow the order in which the
  // components were added, and the child's came first.
  EXPECT_THAT(Take(), ElementsAre("C.Start", "P.Start", "C.Update", "P.Update", "C.LateUpdate", "P.LateUpdate"));

  parent->SetActive(false);
  EXPECT_THAT(Take(), ElementsAre("P.OnDisable", "C.OnDisable"));
  parent->SetActive(true);  // Awake only once
  EXPECT_THAT(Take(), ElementsAre("P.OnEnable", "C.OnEnable"));
}

TEST_F(LifecycleTest, ChildInactiveItselfStaysAsleepWhenParentActivates) {
  GameObject* parent = world.CreateGameObject("P");
  GameObject* child = world.CreateGameObject("C", &parent->transform());
  // The object's own flag is separate from its parent's, so switching the parent off and on again
  // must not wake the child.
  child->SetActive(false);
  child->AddComponent<RecordingComponent>();
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf() == false);
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisables) {
  GameObject* hidden = world.CreateGameObject("Hidden");
  hidden->SetActive(false);
  GameObject* a = world.CreateGameObject("A");
  a->AddComponent<RecordingComponent>();
  Take();
  // Reparenting recomputes the active state at once, and the callbacks run inside SetParent
  // without a tick. Under nullptr the object is a root again and wakes.
  a->transform().SetParent(&hidden->transform());
  EXPECT_THAT(Take(), ElementsAre("A.OnDisable"));
  a->transform().SetParent(nullptr);
  EXPECT_THAT(Take(), ElementsAre("A.OnEnable"));
}

TEST_F(LifecycleTest, SetEnabledTogglesOnlyTheComponent) {
  GameObject* a = world.CreateGameObject("A");
  auto* c = a->AddComponent<RecordingComponent>();
  engine.Tick();
  Take();
  c->SetEnabled(false);
  // Setting the same value again does nothing, so just one OnDisable is expected.
  c->SetEnabled(false);
  EXPECT_THAT(Take(), ElementsAre("A.OnDisable"));
  engine.Tick();
  EXPECT_TRUE(Take().empty());
  c->SetEnabled(true);
  EXPECT_THAT(Take(), ElementsAre("A.OnEnable"));
  EXPECT_TRUE(c->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotStartedUntilEnabled) {
  GameObject* a = world.CreateGameObject("A");
  a->SetActive(false);
  auto* c = a->AddComponent<RecordingComponent>();
  c->SetEnabled(false);
  // Awake depends on the object being active and not on the component being enabled. OnEnable and
  // Start need both.
  a->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("A.Awake"));
  engine.Tick();
  EXPECT_TRUE(Take().empty());
  // OnEnable runs right here; Start follows in the next tick, just before the first Update.
  c->SetEnabled(true);
  engine.Tick();
  EXPECT_THAT(Take(), ElementsAre("A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"));
}

TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartNextFrame) {
  GameObject* a = world.CreateGameObject("A");
  GameObject* b = world.CreateGameObject("B");
  auto* spawner = a->AddComponent<RecordingComponent>();
  bool spawned = false;
  // The flag makes the hook add a component once, although it runs in every frame.
  spawner->hooks["Update"] = [&](RecordingComponent&) {
    if (!spawned) b->AddComponent<RecordingComponent>();
    spawned = true;
  };
  Take();
  engine.Tick();
  // B wakes inside A's Update but gets no Start, Update or LateUpdate in this frame. A frame does
  // not pick up components that were added while it runs.
  EXPECT_THAT(Take(), ElementsAre("A.Start", "A.Update", "B.Awake", "B.OnEnable", "A.LateUpdate"));
  engine.Tick();
  EXPECT_THAT(Take(), ElementsAre("B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
}

TEST_F(LifecycleTest, AwakeThatDeactivatesSkipsOnEnable) {
  GameObject* a = world.CreateGameObject("A");
  a->SetActive(false);
  auto* c = a->AddComponent<RecordingComponent>();
  // The hook is set while the object is inactive. On an active object Awake would already have run
  // inside AddComponent, before there was a hook to call.
  c->hooks["Awake"] = [](RecordingComponent& self) { self.gameObject().SetActive(false); };
  a->SetActive(true);
  // Awake switched the object off, so the activation in progress has to check again before it
  // calls OnEnable.
  EXPECT_THAT(Take(), ElementsAre("A.Awake"));
  EXPECT_FALSE(a->activeSelf());
}

TEST_F(LifecycleTest, DestroyRunsForWholeSubtreeParentFirst) {
  GameObject* root = world.CreateGameObject("R");
  GameObject* child = world.CreateGameObject("C", &root->transform());
  GameObject* grandchild = world.CreateGameObject("G", &child->transform());
  for (GameObject* o : {root, child, grandchild}) o->AddComponent<RecordingComponent>();
  grandchild->GetComponent<RecordingComponent>()->SetEnabled(false);
  engine.Tick();
  Take();
  world.Destroy(root);
  // The mark reaches the whole subtree at once, before any callback has run.
  EXPECT_TRUE(root->IsDestroyed() && child->IsDestroyed() && grandchild->IsDestroyed());
  // Destruction takes two passes over the subtree: OnDisable for every enabled component first,
  // then OnDestroy, parent before child in both.
  engine.Tick();
  // The disabled one gets no OnDisable, but it was awoken, so it gets OnDestroy.
  EXPECT_THAT(Take(), ElementsAre("R.OnDisable", "C.OnDisable", "R.OnDestroy", "C.OnDestroy", "G.OnDestroy"));
  EXPECT_FALSE(world.IsAlive(root));
  EXPECT_FALSE(world.IsAlive(child));
  EXPECT_FALSE(world.IsAlive(grandchild));
  EXPECT_TRUE(world.RootObjects().empty());
}

TEST_F(LifecycleTest, NeverActiveObjectGetsNoOnDestroy) {
  GameObject* a = world.CreateGameObject("A");
  a->SetActive(false);
  a->AddComponent<RecordingComponent>();
  // OnDestroy is paired with Awake. This component never woke, so it is removed without a
  // callback.
  world.DestroyImmediate(a);
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(world.IsAlive(a));
}

TEST_F(LifecycleTest, DestroyImmediateDetachesFromParentAtOnce) {
  GameObject* root = world.CreateGameObject("R");
  GameObject* child = world.CreateGameObject("C", &root->transform());
  child->AddComponent<RecordingComponent>();
  Take();
  world.DestroyImmediate(child);
  EXPECT_THAT(Take(), ElementsAre("C.OnDisable", "C.OnDestroy"));
  // The parent's child list is already updated when DestroyImmediate returns; no tick is needed.
  EXPECT_EQ(root->transform().childCount(), 0);
  EXPECT_FALSE(world.IsAlive(child));
}

TEST_F(LifecycleTest, DestroyComponentIsDeferredAndHidesIt) {
  GameObject* a = world.CreateGameObject("A");
  auto* c = a->AddComponent<RecordingComponent>();
  Take();
  a->DestroyComponent(c);
  // GetComponent skips a component marked for destruction, though its callbacks run only at the
  // end of the next tick.
  EXPECT_EQ(a->GetComponent<RecordingComponent>(), nullptr);
  EXPECT_TRUE(Take().empty());
  engine.Tick();
  EXPECT_THAT(Take(), ElementsAre("A.OnDisable", "A.OnDestroy"));
  EXPECT_TRUE(a->components().empty());
  EXPECT_TRUE(world.IsAlive(a));
}

TEST_F(LifecycleTest, UpdateMayCreateAndDestroyObjectsSafely) {
  GameObject* a = world.CreateGameObject("A");
  GameObject* b = world.CreateGameObject("B");
  GameObject* c = world.CreateGameObject("C");
  auto* killer = a->AddComponent<RecordingComponent>();
  b->AddComponent<RecordingComponent>();
  c->AddComponent<RecordingComponent>();
  engine.Tick();
  Take();
  // During A's update: B goes at once, C at the end of the frame, and a new D appears.
  killer->hooks["Update"] = [&](RecordingComponent&) {
    world.DestroyImmediate(b);
    world.Destroy(c);
    world.CreateGameObject("D")->AddComponent<RecordingComponent>();
    killer->hooks.erase("Update");
  };
  engine.Tick();
  // B's last callbacks run inside A's Update, so B is never updated in this frame. C is only
  // marked, yet it gets no more updates and goes after LateUpdate. D wakes at once but has to wait
  // for the next frame to start.
  EXPECT_THAT(Take(), ElementsAre("A.Update", "B.OnDisable", "B.OnDestroy", "D.Awake", "D.OnEnable", "A.LateUpdate",
                                  "C.OnDisable", "C.OnDestroy"));
  engine.Tick();
  EXPECT_THAT(Take(), ElementsAre("D.Start", "A.Update", "D.Update", "A.LateUpdate", "D.LateUpdate"));
}

TEST_F(LifecycleTest, OnDestroyMayDestroyOthersInTheSameSweep) {
  GameObject* a = world.CreateGameObject("A");
  GameObject* b = world.CreateGameObject("B");
  // b is marked while the sweep that removes a is already running. The sweep has to notice new
  // marks, since the single tick below must remove both.
  a->AddComponent<RecordingComponent>()->hooks["OnDestroy"] = [&](RecordingComponent&) { world.Destroy(b); };
  b->AddComponent<RecordingComponent>();
  engine.Tick();
  Take();
  world.Destroy(a);
  engine.Tick();
  EXPECT_FALSE(world.IsAlive(a));
  EXPECT_FALSE(world.IsAlive(b));
}

TEST_F(LifecycleTest, ThrowingCallbackIsLoggedAndOthersStillRun) {
  GameObject* a = world.CreateGameObject("A");
  GameObject* b = world.CreateGameObject("B");
  a->AddComponent<RecordingComponent>()->hooks["Update"] = [](RecordingComponent&) { throw std::runtime_error("boom"); };
  b->AddComponent<RecordingComponent>();
  engine.Tick();
  engine.Tick();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
  // Two ticks give two B.Update lines, so the exception from A stopped neither the rest of the
  // frame nor the next one. The journal is read directly because only B's lines matter.
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "B.Update"), 2);
}

}  // namespace
}  // namespace Corvel::Platform
