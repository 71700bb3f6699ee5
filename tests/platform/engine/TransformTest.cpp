/*
 * Checks the transform hierarchy: converting points between local and world space, changing
 * parents, looking up children by path and ordering siblings. Objects are made through the
 * fixture's world, either as roots or under a given parent, and the tests read back positions,
 * parents or child lists. Refused operations are checked twice, by the unchanged or null result
 * and by the error caught in the log.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Corvel::Platform {
namespace {

// Rotations go through sines and cosines, so results are compared within 0.0001.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
 protected:
  // A null parent makes a root object. The check is needed because taking transform() of a null
  // object would dereference it.
  GameObject* Make(const char* name, GameObject* parent = nullptr) {
    return world.CreateGameObject(name, parent ? &parent->transform() : nullptr);
  }
  LogCapture log;
  Engine engine;
  World& world = engine.world();
};

TEST_F(TransformTest, PointsGoThroughScaleRotationAndParents) {
  GameObject* parent = Make("P");
  parent->transform().SetLocalPosition({10, 20, 0});
  parent->transform().SetLocalEulerAngles({0, 0, 90});
  parent->transform().SetLocalScale({2, 2, 1});
  GameObject* child = Make("C", parent);
  child->transform().SetLocalPosition({1, 0, 0});

  // (1,0) scaled by 2 is (2,0), turned 90 degrees is (0,2), then moved by (10,20).
  ExpectNear(child->transform().position(), {10, 22, 0});
  // (0, 1) scaled by 2 is (0, 2), turned 90 degrees is (-2, 0), and moved by (10, 20) is (8, 20).
  ExpectNear(parent->transform().TransformPoint({0, 1, 0}), {8, 20, 0});
  // The child's own world position maps back to its local origin, so the inverse has to undo the
  // parent's steps as well.
  ExpectNear(child->transform().InverseTransformPoint({10, 22, 0}), {0, 0, 0});
  EXPECT_NEAR(child->transform().worldRotationZ(), 90, 1e-5f);
  ExpectNear(child->transform().lossyScale(), {2, 2, 1});
  // The child has no rotation of its own; the parent's 90 degrees turn its right axis to +y and
  // its up axis to -x.
  EXPECT_NEAR(child->transform().right().y, 1, 1e-5f);
  EXPECT_NEAR(child->transform().up().x, -1, 1e-5f);

  // A world position has to be converted through the scaled and rotated parent before it is
  // stored, or reading it back would give another point.
  child->transform().SetPosition({4, 6, 0});
  ExpectNear(child->transform().position(), {4, 6, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOnlyWhenAsked) {
  GameObject* parent = Make("P");
  parent->transform().SetLocalPosition({100, 0, 0});
  parent->transform().SetLocalScale({2, 2, 1});
  parent->transform().SetLocalEulerAngles({0, 0, 30});
  GameObject* kept = Make("Kept");
  kept->transform().SetLocalPosition({5, 5, 0});
  GameObject* local = Make("Local");
  local->transform().SetLocalPosition({5, 5, 0});

  // Keeping the placement requires new local values that cancel the parent's: a rotation of -30
  // degrees and a scale of 0.5, since 2 x 0.5 = 1.
  kept->transform().SetParent(&parent->transform(), true);
  ExpectNear(kept->transform().position(), {5, 5, 0});
  EXPECT_NEAR(kept->transform().worldRotationZ(), 0, 1e-4f);
  ExpectNear(kept->transform().lossyScale(), {1, 1, 1});

  // Without the flag the local numbers stay as they are, and the object moves in the world to
  // wherever the parent maps (5, 5).
  local->transform().SetParent(&parent->transform(), false);
  ExpectNear(local->transform().localPosition(), {5, 5, 0});
  ExpectNear(local->transform().position(), parent->transform().TransformPoint({5, 5, 0}));
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
  GameObject* a = Make("A");
  GameObject* b = Make("B", a);
  // Accepting this would make a loop in which A and B are each other's parent, and walks up the
  // hierarchy would not end. The call must leave both links untouched.
  a->transform().SetParent(&b->transform());
  EXPECT_EQ(a->transform().parent(), nullptr);
  EXPECT_EQ(b->transform().parent(), &a->transform());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "ancestor"));
}

TEST_F(TransformTest, FindWalksPathsIncludingInactiveAndDuplicateNames) {
  GameObject* root = Make("Root");
  GameObject* first = Make("Panel", root);
  GameObject* second = Make("Panel", root);
  GameObject* button = Make("Button", second);
  // Find on a transform does not look at the active state, so Button is still reachable through
  // this inactive panel.
  second->SetActive(false);
  Make("Label", button);

  Transform& r = root->transform();
  // Among siblings of the same name the first one wins.
  EXPECT_EQ(r.Find("Panel"), &first->transform());
  // The first "Panel" has no Button, so the second one is taken.
  EXPECT_EQ(r.Find("Panel/Button"), &button->transform());
  EXPECT_EQ(r.Find("Panel/Button/Label")->gameObject().name(), "Label");
  EXPECT_EQ(r.Find("Panel/Missing"), nullptr);
  EXPECT_EQ(r.Find("Button"), nullptr);  // only direct paths
  // An empty path names the starting transform itself, unlike World::Find, which gives null for
  // it.
  EXPECT_EQ(r.Find(""), &r);
}

TEST_F(TransformTest, SiblingIndexOperations) {
  GameObject* root = Make("Root");
  GameObject* a = Make("A", root);
  GameObject* b = Make("B", root);
  GameObject* c = Make("C", root);
  // Joins the child names in sibling order, so an order can be compared as one short string.
  auto order = [&] {
    std::string names;
    for (Transform* t : root->transform().children()) names += t->gameObject().name();
    return names;
  };
  EXPECT_EQ(order(), "ABC");
  c->transform().SetAsFirstSibling();
  EXPECT_EQ(order(), "CAB");
  c->transform().SetAsLastSibling();
  EXPECT_EQ(order(), "ABC");
  // The index counts after the object has been taken out: A leaves BC, and inserting at 1 gives
  // BAC.
  a->transform().SetSiblingIndex(1);
  EXPECT_EQ(order(), "BAC");
  // An index past the end is clamped to the last place instead of being refused.
  b->transform().SetSiblingIndex(99);
  EXPECT_EQ(order(), "ACB");
  EXPECT_EQ(b->transform().GetSiblingIndex(), 2);
  // Three children have indices 0 to 2. GetChild logs an error and returns null outside that
  // range.
  EXPECT_EQ(root->transform().GetChild(3), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "GetChild(3)"));
}

TEST_F(TransformTest, RootSiblingOrderFollowsCreationAndCanMove) {
  GameObject* a = Make("A");
  GameObject* b = Make("B");
  GameObject* c = Make("C");
  EXPECT_EQ(c->transform().GetSiblingIndex(), 2);
  c->transform().SetAsFirstSibling();
  EXPECT_EQ(world.RootObjects(), (std::vector<GameObject*>{c, a, b}));
  // An object that gets a parent leaves the root list, and the remaining roots close up.
  b->transform().SetParent(&a->transform());
  EXPECT_EQ(world.RootObjects(), (std::vector<GameObject*>{c, a}));
  // Coming back as a root puts the object at the end, not at its former place.
  b->transform().SetParent(nullptr);
  EXPECT_EQ(world.RootObjects(), (std::vector<GameObject*>{c, a, b}));
}

}  // namespace
}  // namespace Corvel::Platform
