// Projectiles and explosions: bomb and area explosions with their scales, ricochet chains to the
// nearest new target, the scorpion boss's heavy shot, catapult shots that land on their point
// (or leave the view unexploded), and the explosion's life cycle under pause.
#include <gtest/gtest.h>

#include "battle/effects/EntityBallisticObject.h"
#include "battle/effects/EntityBoomObject.h"
#include "battle/effects/EntityCatapult.h"
#include "battle/effects/EntityBoss2SkillBoomObject.h"
#include "battle/effects/EntityBoss2SkillDrop.h"
#include "battle/control/LevelControl.h"
#include "battle/entitydata/EffectMarkData.h"
#include "battle/entitydata/EntityDataBallisticObject.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "tests/battle/effects/ShownEntities.h"
#include "tests/support/PrintCaseName.h"

namespace Corvel {
namespace {

using Platform::Vector2;
using Testing::BattleRig;
using Testing::FramesUntilGone;
using Testing::Shown;
using Testing::ShowAndWait;

// A quiet field with a stunned own warrior far below, the source of the test's shots.
struct ShotField {
  BattleRig rig;
  // Stays null when the spawn fails, so each test has to assert it before firing.
  EntityUnitLogicBase* source = nullptr;

  // An enemy source stands at height 4 instead, on the far side of the units it shoots at. The
  // source id picks the unit kind whose shots are tested.
  explicit ShotField(bool enemySource = false, int sourceId = 1) {
    rig.EmptyField();
    source = enemySource ? rig.SpawnEnemy(sourceId, {0, 4}) : rig.SpawnOwn(sourceId, {0, -4});
    if (source == nullptr) return;
    // A stunned source does not attack, so the shots found on the field are the ones the test
    // fires.
    source->InStun(1000);
    // At 0.02 s a frame this moves a shot by 0.2 per frame, from which the short frame limits in
    // the tests follow.
    BattleRig::Attributes(*source).ProjectileSpeed = 10;
  }

  // A straight shot from `from` at `target`.
  EntityBallisticObject* Fire(int projectileId, Vector2 from, EntityUnitLogicBase& target,
                              const std::function<void(EntityDataBallisticObject&)>& payload = {}) {
    // Builds the record from the source's unit data and waits for the shot to be shown. The tests
    // change the source's attributes before calling this, so that the shot is made with them.
    return ShowAndWait<EntityBallisticObject>(rig, [&] {
      // The target is given by handle and by id, and its position is read now, at the time of
      // firing.
      auto* record = EntityDataBallisticObject::Create(projectileId, *source->entityDataUnit(), source->Id(),
                                                       target.Handle(), target.Id(), from, target.Position2D(), 0);
      // The payload has to run before the entity is created, so that the shot is shown with its
      // bomb or skill data in place. An empty function is skipped.
      if (payload) payload(*record);
      rig.control().CreateBallisticEntity(projectileId, record);
    });
  }
};

struct ExplosionCase {
  const char* name;
  int projectileId;
  bool bomb;
  // Has an effect only together with `bomb`; the area radius below goes to the source's attributes
  // instead.
  float bombArea;
  float areaDamageRadius;
  float expectedScale;  // < 0: no explosion
  bool neighbourHurt;
};

class Explosions : public ::testing::TestWithParam<ExplosionCase> {};

// The shot is aimed at one of two enemies standing 0.6 apart. The direct hit must land in each
// case, while the neighbour loses health only if a bomb or an area radius reaches it.
TEST_P(Explosions, FollowTheBombOrTheAreaRadiusAndTheirScale) {
  const ExplosionCase& c = GetParam();
  ShotField field;
  ASSERT_NE(field.source, nullptr);
  BattleRig::Attributes(*field.source).AreaDamageRadius = c.areaDamageRadius;
  EntityUnitLogicBase* target = field.rig.SpawnEnemy(3, {0, 1});
  EntityUnitLogicBase* neighbour = field.rig.SpawnEnemy(3, {0.6f, 1});
  ASSERT_TRUE(target && neighbour);
  target->InStun(1000);
  neighbour->InStun(1000);
  // Kept from before the shot, so a change can be put down to the explosion.
  const BIorF neighbourHealth = neighbour->Health();
  field.Fire(c.projectileId, {0, 0.5f}, *target, [&](EntityDataBallisticObject& shot) {
    if (c.bomb) shot.SetBombData(c.bombArea, BIorF(5));
  });
  // The shot leaves when it hits; the frame after that gives its explosion time to appear.
  ASSERT_TRUE(field.rig.RunUntil([&] { return Shown<EntityBallisticObject>(field.rig).empty(); }, 50));
  field.rig.RunFrames(1);
  const auto booms = Shown<EntityBoomObject>(field.rig);
  // A negative scale stands for a shot that shows no explosion entity at all.
  if (c.expectedScale < 0) {
    EXPECT_TRUE(booms.empty());
  } else {
    ASSERT_EQ(booms.size(), 1u);
    EXPECT_FLOAT_EQ(booms[0]->transform().localScale().x, c.expectedScale);
  }
  EXPECT_LT(target->Health().f, target->MaxHealth().f) << "the direct hit lands in every case";
  EXPECT_EQ(neighbour->Health().f < neighbourHealth.f, c.neighbourHurt);
}

// A bomb area of 1.5 gives a scale of 3.0 with projectile 200005 but 1.5 with 200003. Without a
// bomb the area radius of 1.2 is the scale itself. The last case keeps damage and picture apart:
// 200002 hurts the neighbour through the radius although no explosion is shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, Explosions,
    ::testing::Values(ExplosionCase{"NoRadiusNoBomb", 200004, false, 0, 0, -1, false},
                      ExplosionCase{"HighBoomBombDoublesItsArea", 200005, true, 1.5f, 0, 3.0f, true},
                      ExplosionCase{"UnitTwoBombAtItsArea", 200003, true, 1.5f, 0, 1.5f, true},
                      ExplosionCase{"AreaRadiusWithoutBomb", 200004, false, 0, 1.2f, 1.2f, true},
                      ExplosionCase{"AreaRadiusOfAShotWithoutExplosion", 200002, false, 0, 1.2f, -1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Projectiles, ARicochetChainHitsTheNearestNewTargetEachTimeThenLeaves) {
  ShotField field;
  ASSERT_NE(field.source, nullptr);
  BattlingUnit& attributes = BattleRig::Attributes(*field.source);
  // A chance of 100 makes every possible jump happen, so the chain does not depend on luck.
  attributes.RicochetChance = 100;
  // Two jumps after the first hit make three units. From the first unit the second is 1.0 away and
  // the spare 2.4. From the second unit the third is 0.9 away, while the first, at 1.0, has
  // already been hit. The count is then used up before the spare could be chosen.
  attributes.RicochetCount = 2;
  // Each next unit is the nearest to the last one hit; the spare is nearest to none.
  EntityUnitLogicBase* first = field.rig.SpawnEnemy(3, {0, 1});
  EntityUnitLogicBase* second = field.rig.SpawnEnemy(3, {1.0f, 1});
  EntityUnitLogicBase* third = field.rig.SpawnEnemy(3, {1.9f, 1});
  EntityUnitLogicBase* spare = field.rig.SpawnEnemy(3, {-2.4f, 1});
  ASSERT_TRUE(first && second && third && spare);
  for (auto* unit : {first, second, third, spare}) unit->InStun(1000);
  EntityBallisticObject* shot = field.Fire(200002, {0, 0.4f}, *first);
  ASSERT_NE(shot, nullptr);
  // Waiting until the shot has gone means the whole chain is over before health is compared.
  ASSERT_TRUE(field.rig.RunUntil([&] { return Shown<EntityBallisticObject>(field.rig).empty(); }, 200));
  for (auto* unit : {first, second, third})
    EXPECT_LT(unit->Health().f, unit->MaxHealth().f) << "each unit of the chain is hit once";
  // Untouched health shows that the chain neither went the wrong way nor jumped once too often.
  EXPECT_FLOAT_EQ(spare->Health().f, spare->MaxHealth().f);
}

TEST(Projectiles, ARicochetWithNoOtherTargetLeavesAtOnce) {
  ShotField field;
  ASSERT_NE(field.source, nullptr);
  BattleRig::Attributes(*field.source).RicochetChance = 100;
  // Three jumps are allowed, but the one enemy has just been hit and there is nobody to jump to.
  BattleRig::Attributes(*field.source).RicochetCount = 3;
  EntityUnitLogicBase* only = field.rig.SpawnEnemy(3, {0, 1});
  ASSERT_NE(only, nullptr);
  only->InStun(1000);
  field.Fire(200002, {0, 0.5f}, *only);
  // The shot starts 0.5 away and needs about three frames; a limit of 10 leaves no time for it to
  // fly on across the field. A result of -1 would mean it is still there.
  EXPECT_GT(FramesUntilGone<EntityBallisticObject>(field.rig, 10), -1);
}

TEST(Projectiles, TheHeavyShotPushesTheUnitItHitsAwayFromItself) {
  // The source is an enemy of kind 15, the scorpion boss, which fires this projectile in battle.
  ShotField field(true, 15);
  ASSERT_NE(field.source, nullptr);
  EntityUnitLogicBase* own = field.rig.SpawnOwn(1, {0, 0});
  ASSERT_NE(own, nullptr);
  own->InStun(1000);
  // The skill data goes in through the payload, because here the shot is made directly and not by
  // the boss's own skill.
  field.Fire(220008, {0, 0.6f}, *own, [](EntityDataBallisticObject& shot) { shot.SetBoss6SkillData(15); });
  ASSERT_TRUE(field.rig.RunUntil([&] { return Shown<EntityBallisticObject>(field.rig).empty(); }, 50));
  // The push is looked at one frame after the shot has gone, before it can fade.
  field.rig.RunFrames(1);
  // This `rig` is the unit's rigid body, not the battle rig that the field carries under the same
  // name.
  ASSERT_NE(own->rig, nullptr);
  EXPECT_LT(own->rig->velocity().y, -0.5f) << "pushed down, away from the shot that came from above";
}

// Catapult shots from the enemy onager at own units.
struct CatapultField {
  // An enemy of kind 7 as the source, stunned like any other source of ShotField, so it lobs
  // nothing by itself.
  ShotField field{true, 7};

  // Lobs a shot at a point. The empty handle and the id -1 say that no unit is the target, so
  // moving units do not change where it lands.
  EntityCatapult* Lob(Vector2 from, Vector2 at) {
    EntityUnitLogicBase* source = field.source;
    return ShowAndWait<EntityCatapult>(field.rig, [&] {
      auto* record = EntityDataBallisticObject::Create(210007, *source->entityDataUnit(), source->Id(), {}, -1,
                                                       from, at, 0);
      field.rig.control().CreateBallisticEntity(210007, record);
    });
  }
};

TEST(Catapult, LandsOnItsPointWhateverTheStepAndHurtsOnlyUnitsWithinItsRadius) {
  CatapultField catapult;
  ASSERT_NE(catapult.field.source, nullptr);
  BattleRig& rig = catapult.field.rig;
  // A step is 7.3 x 0.02 = 0.146, so the way of 3 takes about 20.5 steps.
  BattleRig::Attributes(*catapult.field.source).ProjectileSpeed = 7.3f;  // steps never meet the point exactly
  BattleRig::Attributes(*catapult.field.source).AreaDamageRadius = 0.5f;
  // This unit stands 0.2 beside the landing point, inside the radius of 0.5; the other one, at
  // 2.5, is well outside.
  EntityUnitLogicBase* near = rig.SpawnOwn(1, {0.2f, -1.0f});
  EntityUnitLogicBase* far = rig.SpawnOwn(1, {2.5f, -1.0f});
  ASSERT_TRUE(near && far);
  near->InStun(1000);
  far->InStun(1000);
  EntityCatapult* shot = catapult.Lob({0, 2}, {0, -1});
  ASSERT_NE(shot, nullptr);
  // Stops at the hit and not at the end of the entity, which stays on the field for its smoke.
  ASSERT_TRUE(rig.RunUntil([&] { return shot->HasHit(); }, 100));
  // The 21st full step would end at about -1.07, so the last step has to be cut short at the point
  // to meet this tolerance.
  EXPECT_NEAR(shot->transform().position().y, -1.0f, 1e-4f);
  EXPECT_LT(near->Health().f, near->MaxHealth().f);
  EXPECT_FLOAT_EQ(far->Health().f, far->MaxHealth().f);
  EXPECT_GT(FramesUntilGone<EntityCatapult>(rig, 200), -1) << "gone when its smoke puff ends";
}

TEST(Catapult, AShotLeavingTheViewFirstDisappearsWithoutExploding) {
  CatapultField catapult;
  ASSERT_NE(catapult.field.source, nullptr);
  BattleRig& rig = catapult.field.rig;
  // A radius this large would reach the unit from any place in view, so unhurt health proves that
  // nothing exploded.
  BattleRig::Attributes(*catapult.field.source).AreaDamageRadius = 100;
  EntityUnitLogicBase* own = rig.SpawnOwn(1, {0, -1});
  ASSERT_NE(own, nullptr);
  own->InStun(1000);
  // The point lies 40 to the side, far beyond the edge of the view.
  EntityCatapult* shot = catapult.Lob({0, 0}, {40, 0});
  ASSERT_NE(shot, nullptr);
  // The limit would also cover the full flight of 200 frames at speed 10, so it is the health
  // check below that tells leaving the view from landing.
  EXPECT_GT(FramesUntilGone<EntityCatapult>(rig, 400), -1);
  EXPECT_FLOAT_EQ(own->Health().f, own->MaxHealth().f);
}

TEST(Explosion, StandsStillWhilePausedAndAPooledOneHiddenWhilePausedPlaysAgain) {
  BattleRig rig;
  rig.EmptyField();
  auto show = [&] {
    return ShowAndWait<EntityBoomObject>(rig, [&] {
      rig.control().CreateBoomEntity(400002, EntityDataBoomObject::Create(&rig.control(), {0, 0}));
    });
  };
  EntityBoomObject* boom = show();
  ASSERT_NE(boom, nullptr);
  boom->Pause();
  EXPECT_TRUE(boom->IsPause());
  // Six seconds, the same time that is enough for the explosion shown later to finish.
  rig.RunFrames(300);
  ASSERT_EQ(Shown<EntityBoomObject>(rig).size(), 1u) << "a paused explosion never completes";
  // Hidden while still paused. If the pause were carried over to the next show, the second
  // explosion would stay on the field and the last expectation would fail.
  rig.control().HideEntity(boom->Id());
  // Lets the hide take effect before the next explosion is asked for.
  rig.RunFrames(1);
  ASSERT_NE(show(), nullptr);
  EXPECT_GT(FramesUntilGone<EntityBoomObject>(rig, 300), -1);
}

TEST(Explosion, AWrongRecordIsLoggedAndTheEntityStaysInert) {
  BattleRig rig;
  rig.EmptyField();
  // A death record is passed where a boom record is expected; the entity is shown even so.
  EntityBoomObject* boom = ShowAndWait<EntityBoomObject>(rig, [&] {
    rig.control().CreateBoomEntity(400002, EntityDataDeathUnit::Create(&rig.control(), {0, 0}));
  });
  ASSERT_NE(boom, nullptr);
  EXPECT_TRUE(rig.game().log().Contains(Platform::LogLevel::Error, "show entity with EntityDataBoomUnit failed"));
  // Both stay null because the wrong record is turned down before anything is taken from it.
  EXPECT_EQ(boom->Control(), nullptr);
  EXPECT_EQ(boom->entityDataBoomObject(), nullptr);
  rig.RunFrames(200);
  EXPECT_EQ(Shown<EntityBoomObject>(rig).size(), 1u) << "it plays nothing, so nothing ends it";
}

}  // namespace
}  // namespace Corvel

namespace Corvel {
namespace {

// Sped up during a main-line speed bonus: projectiles and the drop take 1.5 alone, the others
// 4.5, until the controller's next resume or speed-up call.
TEST(EffectShowRate, TheSpeedBonusReachesOnlyTheEntitiesThatTakeIt) {
  ShotField field(true, 7);
  ASSERT_NE(field.source, nullptr);
  BattleRig& rig = field.rig;
  EntityUnitLogicBase* own = rig.SpawnOwn(1, {0, -1});
  ASSERT_NE(own, nullptr);
  own->InStun(1000);
  LevelControl& control = rig.control();
  // These are set directly in the data, without a SpeedUp call, and before anything is shown: each
  // effect works out its rate when it appears.
  control.levelBattlingData.inSpeedUp = true;
  control.levelBattlingData.gameSpeedBonusNum = 1;
  // The five effects are shown one after another under the same settings, so their rates can be
  // compared side by side.
  EntityBallisticObject* shot = field.Fire(210005, {0, 3}, *own);
  auto* catapult = ShowAndWait<EntityCatapult>(rig, [&] {
    control.CreateBallisticEntity(210007, EntityDataBallisticObject::Create(210007, *field.source->entityDataUnit(),
                                                                            field.source->Id(), {}, -1, {0, 3},
                                                                            {0, -1}, 0));
  });
  auto* boom = ShowAndWait<EntityBoomObject>(
      rig, [&] { control.CreateBoomEntity(400002, EntityDataBoomObject::Create(&control, {0, 0})); });
  auto* drop = ShowAndWait<EntityBoss2SkillDrop>(rig, [&] { control.CreateBoss2SkillEntity({0, 4}, own, 1); });
  auto* mark = ShowAndWait<EntityBoss2SkillBoomObject>(rig, [&] {
    control.CreateBoss2SKillBoomEntity(EntityDataBoss2SkillBoomObject::Create(&control, {1, 1}));
  });
  // Checked together, since all five pointers are read below.
  ASSERT_TRUE(shot && catapult && boom && drop && mark);
  EXPECT_FLOAT_EQ(shot->speedUpRate, 1.5f);
  EXPECT_FLOAT_EQ(drop->speedUpRate, 1.5f);
  // The bonus brings a further factor of 3: 1.5 x 3 = 4.5. The shot and the drop above leave it
  // out.
  EXPECT_FLOAT_EQ(catapult->speedUpRate, 4.5f);
  EXPECT_FLOAT_EQ(boom->speedUpRate, 4.5f);
  EXPECT_FLOAT_EQ(mark->speedUpRate, 4.5f);
  // The given rate replaces the old one on both kinds. The catapult goes from 4.5 to 2, not to 9
  // or 6, so the bonus is not applied again.
  control.SpeedUp(2);
  EXPECT_FLOAT_EQ(shot->speedUpRate, 2);
  EXPECT_FLOAT_EQ(catapult->speedUpRate, 2);
}

}  // namespace
}  // namespace Corvel
