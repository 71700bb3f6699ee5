/*
 * Checks the rectangle arithmetic of RectTransform: how anchors, pivot, size delta and anchored
 * position combine with the parent's rect to give a local and a world rectangle. The fixture
 * builds one root canvas in the engine's world, and the tests hang children under it, set their
 * layout values, then read back rects or positions. The expected numbers are worked out by hand
 * from the 750 x 1560 canvas, so changing its size or position invalidates nearly all of them.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"

namespace Corvel::Platform {
namespace {

// Compares with a tolerance of 0.001 because world rects come out of float multiplications and
// additions, where exact equality would be brittle.
void ExpectRect(Rect actual, Rect expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// A 750 x 1560 canvas whose lower-left corner is the world origin.
class RectTransformTest : public ::testing::Test {
 protected:
  // With the pivot in the middle, placing the canvas at half its size, (375, 780), puts its
  // lower-left corner at (0, 0). World coordinates of children can then be read as distances from
  // that corner.
  RectTransformTest() {
    canvas = world.CreateGameObject("Canvas", nullptr, true)->rectTransform();
    canvas->SetSizeDelta({750, 1560});
    canvas->SetPosition({375, 780, 0});
  }
  RectTransform* Child(RectTransform* parent) {
    return world.CreateGameObject("Child", parent, true)->rectTransform();
  }
  Engine engine;
  World& world = engine.world();
  RectTransform* canvas;
};

TEST_F(RectTransformTest, RootRectIsItsSizeAroundThePivot) {
  // A local rect is measured from the pivot, so a centred pivot gives -750/2 = -375 and -1560/2 =
  // -780.
  ExpectRect(canvas->rect(), {-375, -780, 750, 1560});
  ExpectRect(canvas->WorldRect(), {0, 0, 750, 1560});
  // A root has no parent to measure, and the expected answer is a default Rect, not the canvas's
  // own rect.
  ExpectRect(canvas->parentRect(), {});
}

struct LayoutCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  Rect expectedWorld;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheWorldRect) {
  // Size is anchor span times parent size plus sizeDelta, and the pivot lands at the anchor point
  // plus anchoredPosition. Top-right corner: the pivot is at (750 - 10, 1560 - 20) = (740, 1540),
  // and a pivot of (1, 1) puts the lower-left at (640, 1490). Stretch with margins: the width is
  // 750 - 20 = 730, centred, so x is 10.
  const LayoutCase cases[] = {
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {325, 755, 100, 50}},
      {"centre moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, -20}, {335, 735, 100, 50}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20, 100, 50}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, {640, 1490, 100, 50}},
      {"stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {10, 20, 730, 1520}},
      {"stretch offset", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {5, 5}, {5, 5, 750, 1560}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 120}, {0, 0}, {0, 1440, 750, 120}},
      {"left half", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {0, 0, 375, 1560}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* rt = Child(canvas);
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);
    ExpectRect(rt->WorldRect(), c.expectedWorld);
    ExpectRect(rt->parentRect(), canvas->rect());
    Rect local = rt->rect();
    // Wherever the anchors are, the local rect starts at minus pivot times size, so the pivot is
    // the local origin.
    EXPECT_NEAR(local.x, -c.pivot.x * local.width, 1e-3f);
    EXPECT_NEAR(local.y, -c.pivot.y * local.height, 1e-3f);
  }
}

TEST_F(RectTransformTest, NestedStretchFollowsParentSizeAndScale) {
  RectTransform* panel = Child(canvas);
  panel->SetSizeDelta({400, 200});
  panel->SetLocalScale({0.5f, 0.5f, 1});
  RectTransform* fill = Child(panel);
  fill->SetAnchorMin({0, 0});
  fill->SetAnchorMax({1, 1});
  fill->SetSizeDelta({-20, -20});
  // The full stretch takes the panel's unscaled size: 400 - 20 = 380 and 200 - 20 = 180. The
  // panel's scale of 0.5 shows up only in the world rect.
  ExpectRect(fill->rect(), {-190, -90, 380, 180});
  // Panel is centred at (375, 780); its content is shown at half size.
  ExpectRect(fill->WorldRect(), {375 - 95, 780 - 45, 190, 90});

  // Nothing is called on fill here; its rect must follow the parent's new width by itself, 600 -
  // 20 = 580.
  panel->SetSizeDelta({600, 200});
  ExpectRect(fill->rect(), {-290, -90, 580, 180});
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsAccountsForStretch) {
  RectTransform* rt = Child(canvas);
  rt->SetAnchorMin({0, 0.5f});
  rt->SetAnchorMax({1, 0.5f});
  // The flag picks the axis: true sets the width, false the height.
  rt->SetSizeWithCurrentAnchors(true, 300);
  rt->SetSizeWithCurrentAnchors(false, 80);
  // The anchors already span 750 units horizontally, so a width of 300 needs a delta of -450.
  // Vertically both anchors are at 0.5, the span is zero, and the delta equals the height.
  EXPECT_FLOAT_EQ(rt->sizeDelta().x, 300 - 750);
  EXPECT_FLOAT_EQ(rt->sizeDelta().y, 80);
  EXPECT_FLOAT_EQ(rt->rect().width, 300);
  EXPECT_FLOAT_EQ(rt->rect().height, 80);
}

TEST_F(RectTransformTest, LocalAndWorldPositionMoveAnchoredPosition) {
  RectTransform* rt = Child(canvas);
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetAnchoredPosition({10, 10});
  // Relative to the canvas pivot (its centre).
  EXPECT_FLOAT_EQ(rt->localPosition().x, -365);
  // The anchor is the canvas's lower-left corner at local (-375, -780), and adding (10, 10) gives
  // (-365, -770).
  EXPECT_FLOAT_EQ(rt->localPosition().y, -770);
  rt->SetLocalPosition({0, 0, 0});
  // Local zero is the canvas pivot, which lies (375, 780) away from the corner anchor. The setter
  // must write the result back into anchoredPosition.
  EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 375);
  EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 780);
  rt->SetPosition({100, 200, 0});
  EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 100);
  EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 200);
}

TEST_F(RectTransformTest, ReparentingKeepsWorldPositionThroughAnchors) {
  RectTransform* left = Child(canvas);
  left->SetAnchorMin({0, 0});
  left->SetAnchorMax({0, 0});
  left->SetAnchoredPosition({100, 100});
  RectTransform* item = Child(canvas);
  item->SetAnchoredPosition({50, 0});
  Vector3 before = item->position();
  // The anchor point moves from the canvas centre to the centre of left, so keeping the item in
  // place means recomputing its anchored position.
  item->SetParent(left, true);
  EXPECT_NEAR(item->position().x, before.x, 1e-3f);
  EXPECT_NEAR(item->position().y, before.y, 1e-3f);
}

}  // namespace
}  // namespace Corvel::Platform
