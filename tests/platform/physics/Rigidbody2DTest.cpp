/*
 * Checks how 2D bodies answer to mass, damping, forces, speed limits, deactivation and moved
 * transforms, and when fixed steps run. Most tests build bodies through the fixture, advance the
 * world a number of fixed steps and compare position and speed with hand-computed values. The
 * frame test drives the engine's own tick instead and counts the steps it causes, and the template
 * test reads bodies and a collider from JSON. The expected numbers rest on a fixed step of 0.02 s.
 */
#include <gtest/gtest.h>

#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Time.h"
#include "platform/physics/IFixedUpdateHandler.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace Corvel::Platform {
namespace {

using Testing::PhysicsFixture;

class Rigidbody2DTest : public PhysicsFixture {
 protected:
  // The defaults, mass 1 and no damping, make an applied force equal to the acceleration, so tests
  // can predict motion without further terms.
  Rigidbody2D* Body(Vector2 at, float mass = 1, float damping = 0) {
    GameObject* object = Object("body", at);
    auto* body = object->AddComponent<Rigidbody2D>();
    body->SetMass(mass);
    body->SetLinearDamping(damping);
    return body;
  }
};

TEST_F(Rigidbody2DTest, ABodyAtRestStaysThereWithoutGravity) {
  Rigidbody2D* body = Body({1, 2});
  Step(50);
  EXPECT_EQ(body->position(), Vector2(1, 2));
  EXPECT_EQ(body->velocity(), Vector2());
}

TEST_F(Rigidbody2DTest, ForcesAndImpulsesFollowMassAndDamping) {
  // One step of h: v = h F / m / (1 + h c), x = h v.
  constexpr float h = 0.02f;
  struct Case {
    float mass, damping;
    Vector2 force;
    ForceMode2D mode;
    float expectedSpeed;
  };
  // In the third case v = 0.02 * 20 / 2 = 0.2, then damping divides by 1 + 0.02 * 5 = 1.1, giving
  // about 0.182. The impulse has length 5, so mass 2 gets 2.5 with no factor of h.
  const Case cases[] = {
      {1, 0, {10, 0}, ForceMode2D::Force, h * 10},
      {4, 0, {10, 0}, ForceMode2D::Force, h * 10 / 4},
      {2, 5, {0, 20}, ForceMode2D::Force, h * 20 / 2 / (1 + h * 5)},
      {2, 0, {3, 4}, ForceMode2D::Impulse, 5.0f / 2},
  };
  for (const Case& c : cases) {
    Rigidbody2D* body = Body({0, 0}, c.mass, c.damping);
    body->AddForce(c.force, c.mode);
    // An impulse changes the velocity inside AddForce, so its speed can be read before any step; a
    // plain force only shows after one.
    if (c.mode == ForceMode2D::Impulse) {
      EXPECT_NEAR(body->speed(), c.expectedSpeed, 1e-5f);
    }
    Step();
    EXPECT_NEAR(body->speed(), c.expectedSpeed, 1e-5f) << "mass " << c.mass << " damping " << c.damping;
    // The position moves by the velocity from after the update: the first case reaches 0.2 m/s and
    // so moves 0.004 in the same step. Using the old velocity would leave it at 0.
    EXPECT_NEAR(body->position().Magnitude(), h * c.expectedSpeed, 1e-6f);
    // The force does not carry into the next step.
    const float before = body->speed();
    Step();
    // With the force gone only damping acts: the third case drops from about 0.182 to 0.182 / 1.1,
    // about 0.165, and the undamped ones keep their speed.
    EXPECT_NEAR(body->speed(), before / (1 + h * c.damping), 1e-5f);
    // Removed so that this body is not stepped along with the next case's.
    world.DestroyImmediate(&body->gameObject());
  }
}

TEST_F(Rigidbody2DTest, MaxSpeedClampsAfterEachStepAndStaticBodiesNeverMove) {
  Rigidbody2D* fast = Body({0, 0});
  fast->SetMaxSpeed(1.5f);
  // This is a speed of 50, far above the limit, so the step has to cut it to 1.5.
  fast->SetVelocity({30, 40});
  Step();
  EXPECT_NEAR(fast->speed(), 1.5f, 1e-5f);

  Rigidbody2D* wall = Body({5, 5});
  wall->SetBodyType(RigidbodyType2D::Static);
  // Force and velocity are both applied after the body became static, so neither may leave a
  // trace, even in the velocity it reports.
  wall->AddForce({1000, 0});
  wall->SetVelocity({3, 0});
  Step(10);
  EXPECT_EQ(wall->position(), Vector2(5, 5));
  EXPECT_EQ(wall->velocity(), Vector2());
}

TEST_F(Rigidbody2DTest, TransformsMovedByGameCodeTeleportTheBodyAndStepsWriteBack) {
  Rigidbody2D* body = Body({0, 0});
  // Only the transform is told about the move. The step must pick that up before it integrates,
  // which gives 3 + 0.02 * 1 = 3.02.
  body->transform().SetPosition({3, 4, 7});
  body->SetVelocity({1, 0});
  Step();
  EXPECT_NEAR(body->position().x, 3.02f, 1e-5f);
  EXPECT_NEAR(body->transform().position().z, 7, 1e-6f);  // z is the game's, kept
  // Moving the body directly updates the transform at once, without a step. The velocity survives
  // the move, so the next step ends at -1 + 0.02 = -0.98.
  body->SetPosition({-1, -1});
  EXPECT_EQ(body->transform().position().XY(), Vector2(-1, -1));
  Step();
  EXPECT_NEAR(body->position().x, -0.98f, 1e-5f);
}

TEST_F(Rigidbody2DTest, SolidCollidersPushEachOtherApart) {
  GameObject* a = Unit("a", {0, 0});
  GameObject* b = Unit("b", {0.3f, 0});
  // The circles start 0.3 apart and need 0.5, an overlap of 0.2 that the solver works off over
  // several steps.
  Step(30);
  const float gap = b->transform().position().x - a->transform().position().x;
  EXPECT_GT(gap, 0.48f);  // two 0.25 circles no longer overlap (Box2D's slop aside)
  EXPECT_TRUE(TakeLog().empty());  // solid contacts are not trigger reports
}

TEST_F(Rigidbody2DTest, AHiddenBodyComesBackAtRestWhereItsTransformIs) {
  Rigidbody2D* body = Body({0, 0});
  body->SetVelocity({5, 0});
  Step();
  body->gameObject().SetActive(false);
  body->transform().SetPosition({10, 10, 0});
  // While inactive the body takes no part in the steps, yet its position follows the transform.
  // Had the old velocity of 5 survived, the step after reactivation would end at x = 10.1.
  Step(5);
  EXPECT_EQ(body->position(), Vector2(10, 10));
  body->gameObject().SetActive(true);
  EXPECT_EQ(body->velocity(), Vector2());
  Step();
  EXPECT_EQ(body->position(), Vector2(10, 10));
}

// Records its object's name on each fixed update and pushes the body beside it. The order pointer
// must be set before the first step, because FixedUpdate uses it unchecked.
class Walker : public Component, public IFixedUpdateHandler {
 public:
  std::vector<std::string>* order = nullptr;
  void FixedUpdate() override {
    order->push_back(gameObject().name());
    // The step multiplies by h and divides by mass, so mass / h cancels to 1: here 3 / 0.02 = 150,
    // and 0.02 * 150 / 3 = 1.
    GetBody()->AddForce({GetBody()->mass() / Time::fixedDeltaTime(), 0});  // 1 m/s in one step
  }
  Rigidbody2D* GetBody() { return gameObject().GetComponent<Rigidbody2D>(); }
};

TEST_F(Rigidbody2DTest, FixedUpdatesRunBeforeEachStepInBodyOrder) {
  std::vector<std::string> order;
  for (const char* name : {"first", "second"}) {
    GameObject* object = Object(name);
    object->AddComponent<Rigidbody2D>()->SetMass(3);
    object->AddComponent<Walker>()->order = &order;
  }
  // Two steps add 1 m/s each, hence the speed of 2 below.
  Step(2);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "first", "second"}));
  EXPECT_NEAR(world.Find("first")->GetComponent<Rigidbody2D>()->speed(), 2, 1e-4f);
}

TEST_F(Rigidbody2DTest, TheEngineFrameStepsPhysicsByItsScaledTime) {
  Body({0, 0});
  engine.Tick(0.02f);
  EXPECT_EQ(Physics2D::Instance().stepCount(), 1);
  engine.Tick(0.05f);  // two steps, 0.01 carried
  EXPECT_EQ(Physics2D::Instance().stepCount(), 3);
  // The carried 0.01 and this 0.01 make one full step; without the carry the count would stay at
  // 3.
  engine.Tick(0.01f);
  EXPECT_EQ(Physics2D::Instance().stepCount(), 4);
  // At scale 0 a frame adds no simulated time. The scale is static state, so it goes back to 1
  // before the next check.
  Time::SetTimeScale(0);
  engine.Tick(0.02f);
  EXPECT_EQ(Physics2D::Instance().stepCount(), 4);
  Time::SetTimeScale(1);
  // Uncapped, one second would ask for 50 steps of 0.02.
  engine.Tick(1.0f);  // a long frame is capped, not caught up
  EXPECT_EQ(Physics2D::Instance().stepCount(), 4 + Physics2D::kMaxStepsPerFrame);
}

TEST_F(Rigidbody2DTest, TemplatesDeclareBodiesAndColliders) {
  auto made = ObjectTemplate::Parse("unit", R"({"name": "unit", "components": [
      {"type": "Rigidbody2D", "bodyType": "static", "mass": 3, "linearDamping": 2, "maxSpeed": 4}],
    "children": [{"name": "unit_collider", "components": [
      {"type": "BoxCollider2D", "size": [0.4, 0.6], "offset": [0, 0.1], "isTrigger": true,
       "tag": "UnitBallistic", "category": 4, "mask": 3}]},
      {"name": "bad", "components": [{"type": "Rigidbody2D", "mass": -1, "bodyType": "floating"}]}]})");
  ASSERT_TRUE(made);
  GameObject* unit = made->Instantiate(world);
  auto* body = unit->GetComponent<Rigidbody2D>();
  EXPECT_TRUE(body->isStatic());
  EXPECT_EQ(body->mass(), 3);
  EXPECT_EQ(body->linearDamping(), 2);
  EXPECT_EQ(body->maxSpeed(), 4);
  auto* box = unit->transform().Find("unit_collider")->gameObject().GetComponent<BoxCollider2D>();
  EXPECT_EQ(box->size(), Vector2(0.4f, 0.6f));
  EXPECT_EQ(box->offset(), Vector2(0, 0.1f));
  EXPECT_TRUE(box->isTrigger());
  EXPECT_EQ(box->tag(), "UnitBallistic");
  EXPECT_EQ(box->category(), 4);
  EXPECT_EQ(box->mask(), 3);
  // The collider sits on a child without a body of its own and attaches to the one on its parent.
  EXPECT_EQ(box->attachedRigidbody(), body);
  auto* bad = unit->transform().Find("bad")->gameObject().GetComponent<Rigidbody2D>();
  // Each bad value is refused with its own error and the default stays, while the rest of the
  // template is still built.
  EXPECT_EQ(bad->mass(), 1);
  EXPECT_FALSE(bad->isStatic());
  EXPECT_TRUE(logCapture.Contains(LogLevel::Error, "mass must be above 0"));
  EXPECT_TRUE(logCapture.Contains(LogLevel::Error, "unknown bodyType"));
}

}  // namespace
}  // namespace Corvel::Platform
