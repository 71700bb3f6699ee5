#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsFixture.h"

namespace Corvel::Platform {
namespace {

using ::testing::ElementsAre;
using Testing::PhysicsFixture;

class TriggerWorldTest : public PhysicsFixture {};

TEST_F(TriggerWorldTest, EnterThenStayEveryStepThenExitWhenItLeaves) {
  Unit("unit", {0, 0});
  CircleCollider2D* shot = Sensor("shot", {0.3f, 0});
  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("unit:enter:shot", "shot:enter:unit"));
  Step(2);
  EXPECT_THAT(TakeLog(), ElementsAre("unit:stay:shot", "shot:stay:unit", "unit:stay:shot", "shot:stay:unit"));
  shot->transform().SetPosition({3, 0, 0});
  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("unit:exit:shot", "shot:exit:unit"));
  Step();
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(TriggerWorldTest, PairsComeInCreationOrderReceiverFirst) {
  // Receivers and sensors created interleaved; all overlap at the origin.
  Unit("u1", {0, 0});
  Sensor("s1", {0, 0});
  Unit("u2", {0.1f, 0});
  Sensor("s2", {0, 0.1f});
  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("u1:enter:s1", "s1:enter:u1", "u2:enter:s1", "s1:enter:u2",
                                     "u1:enter:s2", "s2:enter:u1", "u2:enter:s2", "s2:enter:u2"));
}

TEST_F(TriggerWorldTest, OnlyCategoriesThatMeetMasksPairAndNeverWithinOneBody) {
  Unit("own", {0, 0}, 0.25f, 1);
  Unit("enemy", {0.1f, 0}, 0.25f, 2);
  CircleCollider2D* ray = Sensor("ray", {0, 0});
  ray->SetCategory(4);
  ray->SetMask(2);
  // A blade on the own unit's body: it must not hit its own body.
  GameObject* own = world.Find("own");
  CircleCollider2D* blade = Sensor("blade", {0, 0}, 0.3f, own);
  (void)blade;
  Sensor("free", {5, 5});  // alone: nothing to meet
  Step();
  // The blade's pair is also heard by its body's object (the own unit's root).
  EXPECT_THAT(TakeLog(), ElementsAre("enemy:enter:ray", "ray:enter:enemy", "enemy:enter:blade", "blade:enter:enemy",
                                     "own:enter:enemy"));
}

TEST_F(TriggerWorldTest, ASensorOnATurningChildIsAnOrientedBox) {
  Unit("target", {0, 1});
  GameObject* pivot = Object("pivot", {0, 0});
  GameObject* arm = Object("arm", {0, 0}, pivot);
  auto* box = arm->AddComponent<BoxCollider2D>();
  box->SetIsTrigger(true);
  box->SetSize({1.6f, 0.1f});  // lies along x: misses the target above
  Record(arm);
  Step();
  EXPECT_TRUE(TakeLog().empty());
  pivot->transform().SetLocalEulerAngles({0, 0, 90});  // now along y: reaches it
  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("target:enter:arm", "arm:enter:target"));
  arm->transform().SetLocalScale({0.2f, 1, 1});  // shrinks to 0.32 long: out of reach again
  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("target:exit:arm", "arm:exit:target"));
}

TEST_F(TriggerWorldTest, DeactivatingEndsThePairForTheOtherSideDestroyingEndsItSilently) {
  Unit("unit", {0, 0});
  CircleCollider2D* hidden = Sensor("hidden", {0, 0});
  CircleCollider2D* gone = Sensor("gone", {0, 0});
  Step();
  TakeLog();
  hidden->gameObject().SetActive(false);
  world.DestroyImmediate(&gone->gameObject());
  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("unit:exit:hidden"));
  hidden->gameObject().SetActive(true);
  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("unit:enter:hidden", "hidden:enter:unit"));
}

TEST_F(TriggerWorldTest, ChangesMadeByAHandlerCountFromTheNextStep) {
  GameObject* unit = Unit("unit", {0, 0});
  CircleCollider2D* first = Sensor("first", {0, 0});
  auto* second = Sensor("second", {0.1f, 0});
  CircleCollider2D* created = nullptr;
  unit->GetComponent<Testing::TriggerRecorder>()->onEnter = [&](Collider2D& other) {
    if (&other != first) return;
    // Inside the step: switch the second sensor off, grow the first, make a new one.
    second->SetEnabled(false);
    first->SetRadius(0.01f);
    first->transform().SetPosition({0.9f, 0, 0});
    created = Sensor("created", {0, 0});
  };
  Step();
  // This step still reports what it tested: the second sensor's enter included.
  EXPECT_THAT(TakeLog(), ElementsAre("unit:enter:first", "first:enter:unit", "unit:enter:second", "second:enter:unit"));
  Step();
  // Next step: the moved first and the disabled second leave; the new one enters.
  EXPECT_THAT(TakeLog(), ElementsAre("unit:exit:first", "first:exit:unit", "unit:exit:second", "second:exit:unit",
                                     "unit:enter:created", "created:enter:unit"));
  ASSERT_NE(created, nullptr);
}

TEST_F(TriggerWorldTest, AHandlerThatDestroysAColliderStopsItsLaterReports) {
  GameObject* unit = Unit("unit", {0, 0});
  CircleCollider2D* shot = Sensor("shot", {0, 0});
  Sensor("other", {0.2f, 0});
  bool destroyed = false;
  unit->GetComponent<Testing::TriggerRecorder>()->onEnter = [&](Collider2D&) {
    if (destroyed) return;
    destroyed = true;
    world.DestroyImmediate(&shot->gameObject());
  };
  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("unit:enter:shot", "unit:enter:other", "other:enter:unit"));
}

TEST_F(TriggerWorldTest, AHandlerThatDestroysItsOwnObjectIsTheLastOneCalledForIt) {
  Unit("unit", {0, 0});
  Unit("unit2", {0.1f, 0.3f});
  CircleCollider2D* shot = Sensor("shot", {0, 0.15f});
  shot->gameObject().GetComponent<Testing::TriggerRecorder>()->onEnter = [&](Collider2D&) {
    world.DestroyImmediate(&shot->gameObject());
  };
  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("unit:enter:shot", "shot:enter:unit"));
  Step();
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(TriggerWorldTest, ManyCollidersPairOnlyWithTheirNeighbours) {
  // A row of units a unit apart, one sensor beside each: every sensor meets exactly one unit.
  for (int i = 0; i < 200; ++i) {
    Unit("u" + std::to_string(i), {i * 1.0f, 0}, 0.2f, 2);
    Sensor("s" + std::to_string(i), {i * 1.0f + 0.25f, 0}, 0.1f);
  }
  // Grow one sensor past the grid's per-shape limit: it meets all of them.
  CircleCollider2D* big = Sensor("big", {100, 0}, 120);
  big->SetMask(2);
  Step();
  EXPECT_EQ(Physics2D::Instance().triggers().pairCount(), 200 + 200 + 0);
  EXPECT_TRUE(Physics2D::Instance().triggers().IsTouching(*big, *world.Find("u0")->GetComponent<CircleCollider2D>()));
}

}  // namespace
}  // namespace Corvel::Platform
