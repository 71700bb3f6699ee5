// The tower boss's drop and its binding mark: the drop binds its target when it lands within
// 0.6 of it and leaves the mark for the skill's bind time; a miss binds nobody and leaves at once;
// the fall stands still while paused.
#include <gtest/gtest.h>

#include "battle/effects/EntityBoss2SkillBoomObject.h"
#include "battle/effects/EntityBoss2SkillDrop.h"
#include "battle/entitydata/EffectMarkData.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "platform/engine/Transform.h"
#include "tests/battle/effects/ShownEntities.h"

namespace Corvel {
namespace {

using Platform::Vector2;
using Testing::BattleRig;
using Testing::FramesUntilGone;
using Testing::Shown;
using Testing::ShowAndWait;

struct DropCase {
  const char* name;
  Vector2 stepAside;  // where the target moves right after the drop appears
  bool binds;
};

class BossDrop : public ::testing::TestWithParam<DropCase> {};

// The target is moved after the drop has appeared, so the drop comes down where the target stood
// and the distance is judged on landing.
TEST_P(BossDrop, BindsItsTargetOnlyWhenItLandsNearIt) {
  const DropCase& c = GetParam();
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* own = rig.SpawnOwn(1, {0, -1});
  ASSERT_NE(own, nullptr);
  own->InStun(1000);
  // The drop starts at height 4 over the unit; the last argument is the bind time in seconds,
  // which returns as tieLastTime below.
  auto* drop = ShowAndWait<EntityBoss2SkillDrop>(rig, [&] { rig.control().CreateBoss2SkillEntity({0, 4}, own, 2); });
  ASSERT_NE(drop, nullptr);
  BattleRig::Place(*own, Vector2{0, -1} + c.stepAside);
  // The fall takes 0.4 s (20 frames); the drop leaves on landing either way.
  EXPECT_GT(FramesUntilGone<EntityBoss2SkillDrop>(rig, 25), -1);
  // One more frame lets the binding mark appear after the drop has gone.
  rig.RunFrames(1);
  EXPECT_EQ(own->inTie, c.binds);
  EXPECT_EQ(Shown<EntityBoss2SkillBoomObject>(rig).size(), c.binds ? 1u : 0u);
  if (c.binds) {
    // The tolerance of 0.05 s covers the two frames at most that may have been counted down since
    // landing.
    EXPECT_NEAR(own->tieLastTime, 2, 0.05f);
  }
}

// The cases sit on both sides of the reach of 0.6: a step of 0.5 is still bound, one of 0.65 is
// not, and 2 is far outside.
INSTANTIATE_TEST_SUITE_P(Cases, BossDrop,
                         ::testing::Values(DropCase{"Stayed", {0, 0}, true}, DropCase{"SteppedALittle", {0.5f, 0}, true},
                                           DropCase{"WalkedJustOutOfReach", {0.65f, 0}, false},
                                           DropCase{"WalkedFarAway", {0, -2}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BossDrop, AHiddenTargetIsNeverBound) {
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* own = rig.SpawnOwn(1, {0, -1});
  ASSERT_NE(own, nullptr);
  ASSERT_NE(ShowAndWait<EntityBoss2SkillDrop>(rig, [&] { rig.control().CreateBoss2SkillEntity({0, 4}, own, 2); }),
            nullptr);
  // The handle is taken while the unit is alive, since it is the handle's lookup that has to fail
  // afterwards.
  const UnitHandle before = own->Handle();
  rig.control().HideEntity(own->Id());
  EXPECT_GT(FramesUntilGone<EntityBoss2SkillDrop>(rig, 25), -1);
  // The drop has to find its target through such a lookup; the plain pointer does not tell that
  // the unit was hidden.
  EXPECT_NE(rig.control().FindLiveUnit(before), own);
  EXPECT_TRUE(Shown<EntityBoss2SkillBoomObject>(rig).empty());
}

TEST(BossDrop, TheFallStandsStillWhilePaused) {
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* own = rig.SpawnOwn(1, {0, -1});
  ASSERT_NE(own, nullptr);
  own->InStun(1000);
  auto* drop = ShowAndWait<EntityBoss2SkillDrop>(rig, [&] { rig.control().CreateBoss2SkillEntity({0, 4}, own, 2); });
  ASSERT_NE(drop, nullptr);
  // Five frames are 0.1 s of the 0.4 s fall, so the drop is paused in mid-air.
  rig.RunFrames(5);
  drop->Pause();
  const float y = drop->transform().position().y;
  // One second is longer than the whole fall, so a drop that ignored the pause would have landed
  // and bound the unit.
  rig.RunFrames(50);
  EXPECT_FLOAT_EQ(drop->transform().position().y, y);
  EXPECT_FALSE(own->inTie);
  drop->Resume(1);
  // About 15 frames of the fall are left, which fits in the limit of 25.
  EXPECT_GT(FramesUntilGone<EntityBoss2SkillDrop>(rig, 25), -1);
  EXPECT_TRUE(own->inTie);
}

TEST(BindingMark, StaysForTheTowerSkillsBindTimeAtItsRateThenLeaves) {
  BattleRig rig;
  rig.EmptyField();
  auto show = [&] {
    return ShowAndWait<EntityBoss2SkillBoomObject>(rig, [&] {
      rig.control().CreateBoss2SKillBoomEntity(EntityDataBoss2SkillBoomObject::Create(&rig.control(), {1, 1}));
    });
  };
  EntityBoss2SkillBoomObject* mark = show();
  ASSERT_NE(mark, nullptr);
  EXPECT_NEAR(mark->SkillShowTime(), 3, 0.05f);  // the tower skill's bind time
  // 3 s at 0.02 s a frame make 150 frames, with one frame of room on either side.
  const int frames = FramesUntilGone<EntityBoss2SkillBoomObject>(rig, 400);
  EXPECT_GE(frames, 149);
  EXPECT_LE(frames, 151);
  // Read through the old pointer, which relies on the logic object outliving its hide.
  EXPECT_FLOAT_EQ(mark->SkillShowTime(), -1) << "idle again once hidden";
  // Set before the second show because the mark takes its rate when it is shown. At 1.5 the 3 s
  // shrink to 2 s, or 100 frames.
  rig.control().levelBattlingData.inSpeedUp = true;
  ASSERT_NE(show(), nullptr);
  const int fast = FramesUntilGone<EntityBoss2SkillBoomObject>(rig, 400);
  EXPECT_GE(fast, 99);
  EXPECT_LE(fast, 101);
}

TEST(BindingMark, AWrongRecordIsLogged) {
  BattleRig rig;
  rig.EmptyField();
  // The wrong record does not stop the entity from being shown, so the helper still returns it;
  // the idle time of -1 shows that no countdown began.
  auto* mark = ShowAndWait<EntityBoss2SkillBoomObject>(rig, [&] {
    rig.control().CreateBoss2SKillBoomEntity(EntityDataBoomObject::Create(&rig.control(), {0, 0}));
  });
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(rig.game().log().Contains(Platform::LogLevel::Error, "show entity with EntityDataBoomUnit failed"));
  EXPECT_FLOAT_EQ(mark->SkillShowTime(), -1);
}

}  // namespace
}  // namespace Corvel
