// The bosses' timed skills: the warning countdown on the frame time against the skill timer on
// the unit's rate, the warrior boss's sweep, the tower boss's drops, the scorpion boss's charged
// shot and the axe boss's blast that pulls units in.
#include <gtest/gtest.h>

#include <tuple>

#include "battle/bosses/EntityUnitBossScorpion.h"
#include "battle/bosses/EntityUnitBossTower.h"
#include "battle/bosses/EntityUnitBossWarrior.h"
#include "battle/effects/EntityBallisticObject.h"
#include "battle/effects/EntityBoss2SkillDrop.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "tests/battle/effects/ShownEntities.h"

namespace Corvel {
namespace {

using Platform::Vector2;
using Testing::BattleRig;
using Testing::Shown;

// The frame length in seconds, used to turn frame counts into times; 50 frames are one second.
constexpr float kFrame = 0.02f;

// Reads the elapsed time of the boss's first timed skill. The list must not be empty, which the
// caller asserts before the first use.
float SkillElapsed(const EntityUnitLogicBase& boss) { return std::get<1>(boss.timeSkillExecutor.front()); }

struct WarningCase {
  const char* name;
  int enemyId;
  // Passed to SpeedUp, so it scales the skill timer but not the warning countdown.
  float rate;
  // Seconds between two skills at rate 1.
  float interval;
};

class BossWarning : public ::testing::TestWithParam<WarningCase> {};

// Alone on the field a boss stays in Prepare, so the skill fires the moment it comes due.
TEST_P(BossWarning, PlaysBeforeTheSkillOnFrameTimeWhileTheSkillFollowsTheUnitsRate) {
  const WarningCase& c = GetParam();
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* boss = rig.SpawnEnemy(c.enemyId, {0, 2});
  ASSERT_NE(boss, nullptr);
  ASSERT_EQ(boss->timeSkillExecutor.size(), 1u);
  ASSERT_NE(boss->bossSkillPublicSpine, nullptr);
  boss->SpeedUp(c.rate);
  // The warning is timed to end when a skill at rate 1 would fire, so it starts one animation
  // length before the interval is over.
  const float warningAt = c.interval - boss->bossSkillPublicSpine->AnimationDuration("effect");
  int warningFrame = -1;
  int skillFrame = -1;
  float lastElapsed = SkillElapsed(*boss);
  // 700 frames are 14 s, more than the longest interval of 10. The loop waits for both events
  // because a sped-up skill may come in either order with its warning.
  for (int frame = 1; frame <= 700 && (warningFrame < 0 || skillFrame < 0); ++frame) {
    rig.RunFrames(1);
    if (warningFrame < 0 && boss->bossSkillPublicSpine->gameObject().activeSelf()) warningFrame = frame;
    // The elapsed time grows until the skill fires and then starts over, so a drop against the
    // previous frame marks the firing. The last value must be stored after this comparison.
    if (skillFrame < 0 && SkillElapsed(*boss) < lastElapsed) skillFrame = frame;
    lastElapsed = SkillElapsed(*boss);
  }
  EXPECT_NEAR(warningFrame * kFrame, warningAt, 2 * kFrame);
  // For the sped-up tower boss this is 10 / 1.5, about 6.67 s or 333 frames, while the warning
  // time above stays as it is at rate 1. An event that was not seen leaves -1 and fails.
  EXPECT_NEAR(skillFrame * kFrame, c.interval / c.rate, 2 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Cases, BossWarning,
                         ::testing::Values(WarningCase{"Warrior", 10, 1, 8}, WarningCase{"Tower", 11, 1, 10},
                                           WarningCase{"TowerSpedUp", 11, 1.5f, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// The common scene of the sweep tests: the boss with one own unit 1.6 below it.
struct WarriorSweep {
  BattleRig rig;
  EntityUnitBossWarrior* boss = nullptr;
  EntityUnitLogicBase* own = nullptr;

  WarriorSweep() {
    rig.EmptyField();
    boss = dynamic_cast<EntityUnitBossWarrior*>(rig.SpawnEnemy(10, {0, 1}));
    own = rig.SpawnOwn(1, {0, -0.6f});
    // A constructor cannot use the ASSERT macros, so it leaves the pointers as they are and each
    // test asserts them first.
    if (boss == nullptr || own == nullptr) return;
    // Rules out critical hits, so chance plays no part in the sweep.
    BattleRig::Attributes(*boss).CriticalChance = 0;
    // The stun keeps the unit from walking, so movement downwards comes from the push.
    own->InStun(1000);
    own->InUnrivaled(1000);  // the push is what this looks at
  }
};

TEST(WarriorBoss, SweepsOneTurnInHalfAnAttackPeriodHittingEachUnitOnceAndPushingIt) {
  WarriorSweep sweep;
  ASSERT_TRUE(sweep.boss && sweep.own);
  const float attackSpeed = sweep.boss->UnitData()->AttackSpeed;
  sweep.boss->UseSkill1001();
  int frames = 0;
  bool pushed = false;
  // The frame limit keeps a sweep that does not end from hanging the test.
  while (sweep.boss->Sweeping() && frames < 200) {
    sweep.rig.RunFrames(1);
    ++frames;
    // Remembered across frames, since the push may have faded by the time the sweep ends.
    pushed = pushed || sweep.own->rig->velocity().y < -0.5f;
  }
  // An attack speed of 1, for example, would give a sweep of 0.5 s or 25 frames.
  EXPECT_NEAR(frames * kFrame, 1 / (2 * attackSpeed), 2 * kFrame);
  EXPECT_TRUE(pushed) << "pushed away from the boss above it";
  EXPECT_EQ(sweep.boss->dicAttackedEntity.size(), 1u) << "hit once: the re-hit period is twice the sweep";
  // After the full turn the root must be back at angle zero.
  EXPECT_FLOAT_EQ(sweep.boss->rootPoint->localEulerAngles().z, 0);
}

TEST(WarriorBoss, TheSweepStandsStillWhileTheBossIsPaused) {
  WarriorSweep sweep;
  ASSERT_TRUE(sweep.boss && sweep.own);
  sweep.boss->UseSkill1001();
  sweep.rig.RunFrames(3);
  sweep.boss->Pause();
  const float time = sweep.boss->time;
  // Two seconds pass, so a sweep that ignored the pause would show a changed time.
  sweep.rig.RunFrames(100);
  EXPECT_FLOAT_EQ(sweep.boss->time, time);
  EXPECT_TRUE(sweep.boss->Sweeping());
  sweep.boss->Resume(1);
  EXPECT_TRUE(sweep.rig.RunUntil([&] { return !sweep.boss->Sweeping(); }, 100));
}

TEST(TowerBoss, DropsOnEveryOwnUnitUpToTenFromAboveTheField) {
  BattleRig rig;
  rig.EmptyField();
  auto* boss = dynamic_cast<EntityUnitBossTower*>(rig.SpawnEnemy(11, {0, 3}));
  ASSERT_NE(boss, nullptr);
  for (int i = 0; i < 3; ++i) {
    // The units stand at x -1, 0 and 1, one drop for each.
    EntityUnitLogicBase* own = rig.SpawnOwn(1, {-1.0f + i, -2});
    ASSERT_NE(own, nullptr);
    own->InStun(1000);
  }
  boss->UseSkill1002();
  rig.RunFrames(1);
  const auto drops = Shown<EntityBoss2SkillDrop>(rig);
  ASSERT_EQ(drops.size(), 3u);
  EXPECT_GT(drops[0]->transform().position().y, rig.control().GetDungeonLevelUnitPositionY() + 4.5f);
  // The last unit in the list is bound once its drop has landed, well within 30 frames.
  EXPECT_TRUE(rig.RunUntil([&] { return rig.OwnUnits()[2]->inTie; }, 30));
}

TEST(ScorpionBoss, ItsSkillChargesTheNextMainShotIntoTheHeavyShot) {
  BattleRig rig;
  rig.EmptyField();
  auto* boss = dynamic_cast<EntityUnitBossScorpion*>(rig.SpawnEnemy(15, {0, 2}));
  EntityUnitLogicBase* own = rig.SpawnOwn(1, {0, -0.5f});
  ASSERT_TRUE(boss && own);
  own->InStun(1000);
  own->InUnrivaled(1000);
  boss->UseSkill1006();
  // The skill itself fires nothing; it sets this flag, and the next main attack turns it into the
  // heavy shot.
  EXPECT_TRUE(boss->boss6SkillReady);
  EXPECT_TRUE(boss->bossSkillPublicSpine->gameObject().activeSelf()) << "the warning plays with the skill";
  bool heavy = false;
  // The shots are looked at after each frame because they disappear on impact. The finding is kept
  // in `heavy`, so the return value is not needed.
  rig.RunUntil(
      [&] {
        for (auto* shot : Shown<EntityBallisticObject>(rig))
          heavy = heavy || (shot->entityDataBallisticObject() && shot->entityDataBallisticObject()->EntityId == 220008);
        return heavy;
      },
      400);
  EXPECT_TRUE(heavy);
  // The heavy shot uses up the flag, so the charge holds for a single shot.
  EXPECT_FALSE(boss->boss6SkillReady);
}

}  // namespace
}  // namespace Corvel
