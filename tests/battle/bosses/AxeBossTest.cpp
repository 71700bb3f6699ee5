// The axe boss's blast: damage around where it appeared and a pull of 0.9 towards the boss for
// every own unit within 1.2 x the range, except those already touching it.
#include <gtest/gtest.h>

#include "battle/bosses/EntityUnitBossAxe.h"
#include "battle/control/LevelControl.h"
#include "platform/engine/GameObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "tests/battle/effects/ShownEntities.h"

namespace Corvel {
namespace {

using Platform::Vector2;
using Testing::BattleRig;

TEST(AxeBoss, TheBlastPullsUnitsInExceptThoseTouchingTheBossOrOutOfReach) {
  BattleRig rig;
  rig.EmptyField();
  auto* boss = dynamic_cast<EntityUnitBossAxe*>(rig.SpawnEnemy(13, {0, 2}));
  ASSERT_NE(boss, nullptr);
  auto spawn = [&](Vector2 at) {
    EntityUnitLogicBase* own = rig.SpawnOwn(1, at);
    if (own != nullptr) {
      own->InStun(1000);
      own->InUnrivaled(1000);
    }
    return own;
  };
  EntityUnitLogicBase* pulled = spawn({0, -0.2f});
  EntityUnitLogicBase* touching = spawn({1.0f, 2});
  EntityUnitLogicBase* outOfReach = spawn({-1.5f, -1.0f});
  ASSERT_TRUE(pulled && touching && outOfReach);
  BattleRig::Place(*touching, {boss->Position2D().x + boss->ignoreBodyDistance + touching->ignoreBodyDistance + 0.05f, 2});
  rig.RunFrames(1);
  const Vector2 pulledFrom = pulled->Position2D();
  const Vector2 touchingFrom = touching->Position2D();
  const Vector2 farFrom = outOfReach->Position2D();
  ASSERT_LE(LevelControl::CalculateVector2BetweenEntities(touching, boss).second, EntityUnitBossAxe::kCloseEnough);
  boss->UseSkill1004();
  EXPECT_TRUE(boss->skillSpine->gameObject().activeSelf());
  rig.RunFrames(15);  // the 0.2 s pull and a little more
  EXPECT_NEAR(pulled->Position2D().y - pulledFrom.y, boss->SkillGravitationForce, 0.05f);
  EXPECT_NEAR(Vector2::Distance(touching->Position2D(), touchingFrom), 0, 0.02f);
  EXPECT_NEAR(Vector2::Distance(outOfReach->Position2D(), farFrom), 0, 0.02f);
}

}  // namespace
}  // namespace Corvel
