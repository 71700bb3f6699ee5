/*
 * Checks the ready-made tweens for transforms, rectangles and fades by comparing the properties
 * they drive after a counted number of frames. The fixture places a child at local zero under a
 * parent at (10, 20), so a world value and its local counterpart differ and a mix-up between the
 * two would show. Halfway checks use a linear ease to keep the expected numbers simple.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "tests/platform/tween/TweenFixture.h"

namespace Corvel::Platform {
namespace {

class TweensTest : public TweenFixture {
 protected:
  TweensTest() {
    parent = world.CreateGameObject("Parent");
    parent->transform().SetPosition({10, 20, 0});
    child = world.CreateGameObject("Child", &parent->transform());
    child->transform().SetLocalPosition({0, 0, 0});
  }
  GameObject* parent;
  GameObject* child;
};

TEST_F(TweensTest, MoveReachesAWorldPositionUnderAMovedParent) {
  // World x runs from 10 to 30, so it is 20 at half time. The parent's offset of 10 is taken off
  // in the local result.
  Tweens::Move(child->transform(), {30, 20, 0}, 0.5f)->SetEase(Ease::Linear);
  Frames(2);
  EXPECT_FLOAT_EQ(child->transform().position().x, 20.0f);
  Frames(2);
  EXPECT_EQ(child->transform().position(), Vector3(30, 20, 0));
  EXPECT_EQ(child->transform().localPosition(), Vector3(20, 0, 0));
}

TEST_F(TweensTest, AxisMovesLeaveTheOtherAxesToOthers) {
  Tweens::LocalMoveX(child->transform(), 8, 0.5f)->SetEase(Ease::Linear);
  Frames(2);
  // Changes y while the x tween is running. If the tween wrote the whole vector from its start
  // values, the 5 would be lost on the next frame.
  child->transform().SetLocalPosition({child->transform().localPosition().x, 5, 0});
  Frames(2);
  EXPECT_EQ(child->transform().localPosition(), Vector3(8, 5, 0));
}

TEST_F(TweensTest, AnchorPosAndScaleDriveTheirProperties) {
  GameObject* panel = world.CreateGameObject("Panel", nullptr, true);
  RectTransform& rect = *panel->rectTransform();
  Tweens::AnchorPos(rect, {0, -254}, 0.25f);
  // InBack first moves away from its target, but the final scale must still be exact.
  Tweens::Scale(rect, 0.6f, 0.25f)->SetEase(Ease::InBack);
  Frames(2);
  EXPECT_EQ(rect.anchoredPosition(), Vector2(0, -254));
  EXPECT_EQ(rect.localScale(), Vector3(0.6f, 0.6f, 0.6f));
  EXPECT_FALSE(Tweens::IsTweening(panel));
}

TEST_F(TweensTest, RotateTakesTheShortWayUnlessToldOtherwise) {
  // From 350 to 10 the short way is 20 degrees forwards, through 360 towards 370, so half time
  // gives 360. Going backwards would give 180. The spinner covers its full 720 and is also at 360
  // by then, since angles are not wrapped.
  child->transform().SetLocalEulerAngles({0, 0, 350});
  Tweens::LocalRotate(child->transform(), {0, 0, 10}, 1)->SetEase(Ease::Linear);
  GameObject* spinner = world.CreateGameObject("Spinner");
  Tweens::LocalRotate(spinner->transform(), {0, 0, 720}, 1, RotateMode::FastBeyond360)->SetEase(Ease::Linear);
  Frames(4);
  EXPECT_FLOAT_EQ(child->transform().localEulerAngles().z, 360.0f);
  EXPECT_FLOAT_EQ(spinner->transform().localEulerAngles().z, 360.0f);
}

TEST_F(TweensTest, RotateEndsAtAWorldAngle) {
  parent->transform().SetLocalEulerAngles({0, 0, 30});
  Tweens::Rotate(child->transform(), {0, 0, 90}, 0.5f);
  Frames(4);
  EXPECT_FLOAT_EQ(child->transform().worldRotationZ(), 90.0f);
  // The parent is turned by 30, so a world angle of 90 leaves 60 for the child.
  EXPECT_FLOAT_EQ(child->transform().localEulerAngles().z, 60.0f);
}

TEST_F(TweensTest, FadesAreFoundByTheirTarget) {
  struct Group {
    float alpha = 1;
  } group;
  // The last argument is the key for IsTweening and Kill, as the tween cannot tell from the two
  // lambdas which object they belong to.
  Tweens::Fade([&] { return group.alpha; }, [&](float a) { group.alpha = a; }, 0, 0.5f, &group)
      ->SetEase(Ease::Linear);
  Frames(2);
  EXPECT_FLOAT_EQ(group.alpha, 0.5f);
  EXPECT_TRUE(Tweens::IsTweening(&group));
  EXPECT_EQ(Tweens::Kill(&group), 1);
  Frames(2);
  EXPECT_FLOAT_EQ(group.alpha, 0.5f);
}

}  // namespace
}  // namespace Corvel::Platform
