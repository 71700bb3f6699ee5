// The kinds' own rules: the healer's targeting, the blade's spinning shadow and its strike that
// ends in Recovery at the edge of its range, the pendulum's swing and hit timers, and the melee
// splash of the warrior and the blade.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "battle/control/LevelControl.h"
#include "battle/effects/EntityBallisticObject.h"
#include "battle/entitydata/EntityDataBallisticObject.h"
#include "battle/units/EntityUnitBlade.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "battle/units/EntityUnitPendulum.h"
#include "battle/units/UnitTriggerHandlers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/Entity.h"
#include "platform/framework/EntityComponent.h"
#include "platform/physics/Collider2D.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "shell/entry/GameEntry.h"
#include "shell/util/TypeUtility.h"
#include "tests/battle/BattleRig.h"

namespace Corvel {
namespace {

using Platform::Collider2D;
using Platform::Vector2;
using Testing::BattleRig;

// Seconds of game time in one frame, so 10 frames are 0.2 s. The expected spin angles are computed
// from it, so it has to agree with the step that the rig's frames advance.
constexpr float kFrame = 0.02f;

// The path is looked up from the unit's own transform. Null comes back both when the path leads
// nowhere and when the object found there carries no collider.
Collider2D* ColliderAt(EntityUnitLogicBase& unit, const char* path) {
  Platform::Transform* at = unit.transform().Find(path);
  return at ? at->gameObject().GetComponent<Collider2D>() : nullptr;
}

// The angle in [0, 360).
float Wrapped(float degrees) {
  // fmod keeps the sign of its first argument, so a clockwise turn needs the extra 360: -72 stays
  // -72 here and becomes 288 on the next line.
  float z = std::fmod(degrees, 360.0f);
  return z < 0 ? z + 360.0f : z;
}

// A unit that stands still: it neither walks nor is pushed away.
void Root(EntityUnitLogicBase& unit) {
  // The zero has to be written before SpeedUp is called. That call passes the unit's current rate
  // back in, so the rate stays the same while anything derived from MoveSpeed is worked out from
  // 0.
  BattleRig::Attributes(unit).MoveSpeed = 0;
  unit.SpeedUp(unit.speedUpRate());
}

// Moves `mover` along x until its gap to `other` (by the distance rule) is `gap`.
void PlaceAtGap(EntityUnitLogicBase& mover, EntityUnitLogicBase& other, float gap) {
  // The gap is measured again on each pass, because a step along x need not change the gap by
  // exactly the same amount. Later passes correct what the first one left over.
  for (int i = 0; i < 3; ++i) {
    const float now = LevelControl::CalculateVector2BetweenEntities(&mover, &other).second;
    Vector2 at = mover.Position2D();
    // With a gap of 0.5 now and 0.3 wanted, x grows by 0.2. That closes the gap only when `mover`
    // stands to the left of `other`, which callers have to arrange.
    BattleRig::Place(mover, {at.x - (gap - now), at.y});
  }
}

// Where every projectile on the field was fired from.
std::vector<Vector2> ProjectileStarts() {
  // Entities of other logic classes and shots without a record are skipped. The order is simply
  // that of the loaded entities, so a caller that compares positions has to sort them first.
  std::vector<Vector2> starts;
  for (Platform::Framework::Entity* entity : GameEntry::Entity->GetAllLoadedEntities())
    if (auto* shot = dynamic_cast<EntityBallisticObject*>(entity->Logic()))
      if (const EntityDataBallisticObject* record = shot->entityDataBallisticObject())
        starts.push_back(record->Position().XY());
  return starts;
}

// The check is an EXPECT inside the loop, so a single run reports every unit id whose class name
// cannot be resolved instead of stopping at the first.
TEST(UnitKinds, EveryUnitEntityNamesALogicClassOfThisBuild) {
  // A unit whose class is missing would be logged and never fought.
  for (const auto& [entityId, className] : EntityDataUnit::Unit2EntityLogic())
    EXPECT_NE(TypeUtility::GetEntityType(className), nullptr) << entityId << " " << className;
}

// ---- archer ----

TEST(UnitArcher, EachAtkEventOfAStrikeFiresFromItsOwnSlot) {
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* boss = rig.SpawnEnemy(12, {0, 3});
  EntityUnitLogicBase* warrior = rig.SpawnOwn(1, {0, -3});
  ASSERT_TRUE(boss && warrior && boss->unitSpine);
  // Both units are held in a stun so that the two CreateBallisticEntity calls below account for
  // all the shots. The target is therefore also picked by hand.
  boss->InStun(100);
  warrior->InStun(100);
  // Without this a strike event could add extra projectiles, and the comparison at the end expects
  // exactly one start per event.
  BattleRig::Attributes(*boss).MultishotChance = 0;
  boss->UpdateTargetEntity();
  auto first = boss->unitSpine->FindPointWorldPosition("bullet_pos");
  auto second = boss->unitSpine->FindPointWorldPosition("bullet_pos2");
  ASSERT_TRUE(first && second);
  // If the two slots coincided, firing both shots from the same slot would pass unnoticed.
  ASSERT_NE(first->XY(), second->XY());
  boss->CreateBallisticEntity(1);
  boss->CreateBallisticEntity(2);
  // Gives the new projectiles a frame to become loaded entities, since ProjectileStarts only looks
  // at those.
  rig.RunFrames(1);
  std::vector<Vector2> starts = ProjectileStarts();
  std::vector<Vector2> slots{first->XY(), second->XY()};
  // Sorts by x and then by y, so equal x values still give one fixed order and the match does not
  // depend on which shot was listed first.
  auto byX = [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
  std::sort(starts.begin(), starts.end(), byX);
  std::sort(slots.begin(), slots.end(), byX);
  EXPECT_EQ(starts, slots);
}

// ---- healer ----

TEST(UnitHealer, WithoutAWoundedAllyStaysInPrepareWithoutMoving) {
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* healer = rig.SpawnOwn(5, {0, -2});
  // This ally stands close by but has lost no health, so its full health, not its distance, is
  // what leaves the healer without a target.
  rig.SpawnOwn(1, {1, -2})->InStun(100);
  rig.SpawnEnemy(3, {0, 3})->InStun(100);
  ASSERT_NE(healer, nullptr);
  rig.RunFrames(60);
  EXPECT_EQ(healer->CurrentStateName(), "Prepare");
  EXPECT_EQ(healer->TargetEntity(), nullptr) << "enemies are no healer's targets";
  EXPECT_NEAR(healer->Position2D().x, 0, 1e-4f);
  EXPECT_NEAR(healer->Position2D().y, -2, 1e-4f);
}

// The three warriors start at 120 health and are left with 110, 60 and 10. The one with 10 is the
// worst off but stands 4 units away, against 0.8 for the others, so the test shows that reach is
// applied before the wounds are compared. Rooting the healer stops it from walking over to that
// ally.
TEST(UnitHealer, HealsTheMostWoundedAllyInReachByItsDamage) {
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* healer = rig.SpawnOwn(5, {0, -2});
  EntityUnitLogicBase* scratched = rig.SpawnOwn(1, {0.8f, -2});
  EntityUnitLogicBase* hurt = rig.SpawnOwn(1, {-0.8f, -2});
  EntityUnitLogicBase* dying = rig.SpawnOwn(1, {0, -6});  // out of reach
  ASSERT_TRUE(healer && scratched && hurt && dying);
  for (EntityUnitLogicBase* unit : {scratched, hurt, dying}) unit->InStun(100);
  Root(*healer);
  scratched->ReceiveDamage(BIorF(10), false, nullptr);
  hurt->ReceiveDamage(BIorF(60), false, nullptr);
  dying->ReceiveDamage(BIorF(110), false, nullptr);
  const float before = hurt->Health().f;
  // The run stops on the first frame in which the health has risen, so the difference checked next
  // is one heal and not the sum of several.
  ASSERT_TRUE(rig.RunUntil([&] { return hurt->Health().f > before; }, 200));
  EXPECT_NEAR(hurt->Health().f - before, healer->Damage().f, 1e-3f);
  EXPECT_FLOAT_EQ(scratched->Health().f, 110);
  EXPECT_FLOAT_EQ(dying->Health().f, 10);
}

// ---- blade ----

TEST(UnitBlade, TheShadowTurnsOnFrameTimeAndStopsWhilePaused) {
  BattleRig rig;
  rig.EmptyField();
  auto* blade = dynamic_cast<EntityUnitBlade*>(rig.SpawnOwn(3, {0, -3}));
  ASSERT_TRUE(blade && blade->atkShadow);
  // The stun keeps the unit from acting, yet the shadow is still expected to spin.
  blade->InStun(100);
  const float speed = blade->UnitData()->AttackSpeed;
  const float start = blade->atkShadow->localEulerAngles().z;
  blade->SpeedUp(1.5f);  // the unit's rate does not reach the spin
  rig.RunFrames(10);
  // Both sides are wrapped because the turn is negative. At an AttackSpeed of 1 it is -72 degrees,
  // compared as 288; a counter-clockwise spin would give 72 and fail.
  EXPECT_NEAR(Wrapped(blade->atkShadow->localEulerAngles().z - start), Wrapped(-speed * 360 * 10 * kFrame), 0.05f)
      << "clockwise, AttackSpeed turns per second";
  const float paused = blade->atkShadow->localEulerAngles().z;
  blade->Pause();
  rig.RunFrames(10);
  EXPECT_FLOAT_EQ(blade->atkShadow->localEulerAngles().z, paused);
}

// HitUnit is called directly, so the contacts are exactly those written here. Three touches by the
// first blade count once and the second blade adds its own hit, which makes 2. Forgetting the
// first pair allows one more, which makes 3.
TEST(UnitBlade, EachBladeHitsOnceWhileInsideAndAgainAfterLeaving) {
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* blade = rig.SpawnOwn(3, {0, -3});
  EntityUnitLogicBase* enemy = rig.SpawnEnemy(9, {0, 3});
  ASSERT_TRUE(blade && enemy);
  blade->InStun(100);
  enemy->InStun(100);
  // A critical hit would change the amount, and each recorded hit is compared with the plain
  // damage.
  BattleRig::Attributes(*blade).CriticalChance = 0;
  Collider2D* first = ColliderAt(*blade, "atk_shadow/blade_1");
  Collider2D* second = ColliderAt(*blade, "atk_shadow/blade_2");
  ASSERT_TRUE(first && second);
  std::vector<float> hits;
  rig.control().damageListener = [&](const EntityUnitLogicBase&, const BIorF& amount, bool) {
    hits.push_back(amount.f);
  };
  for (int i = 0; i < 3; ++i) EntityUnitBlade::HitUnit(*enemy, *first);
  EntityUnitBlade::HitUnit(*enemy, *second);
  EXPECT_EQ(hits.size(), 2u) << "one hit per blade while inside";
  // Stands in for the enemy leaving the first blade. Only this pair of unit and collider is
  // cleared; the second blade's contact stays remembered.
  UnitTriggerHandlers::Find("UnitBlade")->forget(*enemy, *first);
  EntityUnitBlade::HitUnit(*enemy, *first);
  ASSERT_EQ(hits.size(), 3u);
  for (float hit : hits) EXPECT_FLOAT_EQ(hit, blade->Damage().f);
}

// The enemies are left unstunned because inStun is the result under test. Both are cut by the same
// blade, so only the spent charge can explain why the second one stays free.
TEST(UnitBlade, AChargedStunIsSpentOnTheFirstUnitItCuts) {
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* blade = rig.SpawnOwn(3, {0, -3});
  EntityUnitLogicBase* a = rig.SpawnEnemy(9, {-1, 3});
  EntityUnitLogicBase* b = rig.SpawnEnemy(9, {1, 3});
  ASSERT_TRUE(blade && a && b);
  blade->InStun(100);
  // The duration is set before the stun is charged, and the first enemy must then carry exactly
  // these 2 seconds.
  BattleRig::Attributes(*blade).StunDuration = 2;
  blade->StunReady();
  Collider2D* edge = ColliderAt(*blade, "atk_shadow/blade_1");
  EntityUnitBlade::HitUnit(*a, *edge);
  EntityUnitBlade::HitUnit(*b, *edge);
  EXPECT_TRUE(a->inStun);
  EXPECT_FLOAT_EQ(a->stunLastTime, 2);
  EXPECT_FALSE(b->inStun);
  EXPECT_FALSE(blade->stunReady);
}

TEST(UnitBlade, APausedBattleLetsNoBladeOrHeadKeepHitting) {
  // Under the settlement form everything is paused: a blade or a pendulum beside the last enemy
  // or unit must not go on cutting it.
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* enemy = rig.SpawnEnemy(3, {0, 0});
  EntityUnitLogicBase* blade = rig.SpawnOwn(3, {-0.6f, 0});
  EntityUnitLogicBase* axe = rig.SpawnEnemy(6, {0.6f, -0.6f});
  ASSERT_TRUE(enemy && blade && axe);
  for (EntityUnitLogicBase* unit : {enemy, blade, axe}) Root(*unit);
  enemy->InStun(1000);
  // Lets the fight get under way, so that the pause interrupts units already in contact.
  rig.RunFrames(30);
  rig.control().Pause();
  // The listener is attached only after these two frames, so a hit that still lands around the
  // moment of pausing is not counted.
  rig.RunFrames(2);
  int hits = 0;
  rig.control().damageListener = [&](const EntityUnitLogicBase&, const BIorF&, bool) { ++hits; };
  rig.RunFrames(200);
  EXPECT_EQ(hits, 0);
}

struct BladeEdgeCase {
  const char* name;
  float gapBelowRange;  // how far inside its range the target stands
  bool endsThroughRecovery;
};

class BladeStrikeEnd : public ::testing::TestWithParam<BladeEdgeCase> {};

// The enemy is stunned and invulnerable so that it neither moves nor dies, and the blade is rooted
// so that the gap set by PlaceAtGap holds for all 40 frames.
TEST_P(BladeStrikeEnd, InTheLastHundredthOfItsRangeTheStrikeEndsThroughRecovery) {
  const BladeEdgeCase& c = GetParam();
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* enemy = rig.SpawnEnemy(3, {0, 0});
  EntityUnitLogicBase* blade = rig.SpawnOwn(3, {-1, 0});
  ASSERT_TRUE(blade && enemy);
  enemy->InStun(1000);
  enemy->InUnrivaled(1000);
  Root(*blade);
  PlaceAtGap(*blade, *enemy, blade->UnitData()->AttackRange - c.gapBelowRange);
  std::vector<std::string> states;
  for (int i = 0; i < 40; ++i) {
    rig.RunFrames(1);
    // Only changes of state are stored, so 40 frames shrink to a short sequence that is readable
    // when the check fails.
    if (states.empty() || states.back() != blade->CurrentStateName()) states.push_back(blade->CurrentStateName());
  }
  const bool recovered = std::find(states.begin(), states.end(), "Recovery") != states.end();
  EXPECT_EQ(recovered, c.endsThroughRecovery) << ::testing::PrintToString(states);
  if (!c.endsThroughRecovery) {
    EXPECT_EQ(states.back(), "Strike") << "the looping strike lasts";
  }
}

// The two gaps lie on either side of 0.01: 0.05 inside the range keeps the strike looping, while
// 0.005 inside it must lead to Recovery.
INSTANTIATE_TEST_SUITE_P(Cases, BladeStrikeEnd,
                         ::testing::Values(BladeEdgeCase{"WellInside", 0.05f, false},
                                           BladeEdgeCase{"LastHundredth", 0.005f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- pendulum ----

TEST(UnitPendulum, ThePivotTurnsCounterClockwiseAndStopsWhilePaused) {
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* axe = rig.SpawnEnemy(6, {0, 3});
  ASSERT_TRUE(axe && axe->unitPreference);
  axe->InStun(100);  // no turning towards a target
  const float speed = axe->UnitData()->AttackSpeed;
  const float start = axe->unitPreference->localEulerAngles().z;
  rig.RunFrames(10);
  // The sign is the opposite of the blade's: at an AttackSpeed of 1, ten frames turn the pivot by
  // +72 degrees.
  EXPECT_NEAR(Wrapped(axe->unitPreference->localEulerAngles().z - start), Wrapped(speed * 360 * 10 * kFrame), 0.05f);
  const float paused = axe->unitPreference->localEulerAngles().z;
  axe->Pause();
  rig.RunFrames(10);
  EXPECT_FLOAT_EQ(axe->unitPreference->localEulerAngles().z, paused);
}

struct PendulumCase {
  const char* name;
  float attackSpeed;
  int frames;
  int hits;  // touching on every frame from the first
};

class PendulumHits : public ::testing::TestWithParam<PendulumCase> {};

// The first touch hits at once, and then a unit is spared for 1 / AttackSpeed seconds. At 1 per
// second that is 50 frames, so 120 frames give hits near frames 0, 50 and 100. At 2 per second it
// is 25 frames, which gives 5 hits.
TEST_P(PendulumHits, EachUnitAtMostOncePerPeriodHoweverLongItStays) {
  const PendulumCase& c = GetParam();
  BattleRig rig;
  rig.EmptyField();
  auto* hammer = dynamic_cast<EntityUnitPendulum*>(rig.SpawnEnemy(9, {0, 3}));
  EntityUnitLogicBase* warrior = rig.SpawnOwn(1, {0, -3});
  EntityUnitLogicBase* other = rig.SpawnOwn(1, {1, -3});
  ASSERT_TRUE(hammer && warrior && other);
  hammer->InStun(1000);
  // Invulnerability keeps both warriors alive through repeated hits. The counts rely on the
  // listener being told of a hit even when the unit is invulnerable.
  warrior->InUnrivaled(1000);
  other->InUnrivaled(1000);
  BattleRig::Attributes(*hammer).AttackSpeed = c.attackSpeed;
  Collider2D* head = ColliderAt(*hammer, "unit_preference/center_bounds/pendulum_collider");
  ASSERT_NE(head, nullptr);
  std::map<const EntityUnitLogicBase*, int> hits;
  rig.control().damageListener = [&](const EntityUnitLogicBase& unit, const BIorF&, bool) { ++hits[&unit]; };
  for (int i = 0; i < c.frames; ++i) {
    EntityUnitPendulum::HitUnit(*warrior, *head);
    // Touching only on even frames delays a hit that falls due on an odd one: with a 25-frame
    // period the hits come near 0, 26, 52, 78 and 104, still 5 within 120 frames.
    if (i % 2 == 0) EntityUnitPendulum::HitUnit(*other, *head);
    rig.RunFrames(1);
  }
  EXPECT_EQ(hits[warrior], c.hits);
  EXPECT_EQ(hits[other], c.hits) << "each unit has its own timer";
}

INSTANTIATE_TEST_SUITE_P(Cases, PendulumHits,
                         ::testing::Values(PendulumCase{"OnePerSecond", 1.0f, 120, 3},
                                           PendulumCase{"TwoPerSecond", 2.0f, 120, 5},
                                           PendulumCase{"JustBeforeThePeriod", 1.0f, 50, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// No HitUnit call is made here, so the damage has to come from the head's own contact while the
// field runs. Stopping at the first loss of health leaves a single hit to compare.
TEST(UnitPendulum, TheSwingingHeadHurtsAUnitBesideItOnTheField) {
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* axe = rig.SpawnEnemy(6, {0, 0});
  EntityUnitLogicBase* warrior = rig.SpawnOwn(1, {0.55f, 0});
  ASSERT_TRUE(axe && warrior);
  axe->InStun(1000);
  warrior->InStun(1000);
  Root(*axe);
  const float full = warrior->Health().f;
  ASSERT_TRUE(rig.RunUntil([&] { return warrior->Health().f < full; }, 100));
  EXPECT_NEAR(full - warrior->Health().f, axe->Damage().f, 1e-3f);
}

// ---- melee splash ----

struct SplashCase {
  const char* name;
  int unitId;
  // Chooses how the blow is dealt: by a blade's contact, or by a strike at the attacker's chosen
  // target.
  bool blade;
};

class MeleeSplash : public ::testing::TestWithParam<SplashCase> {};

TEST_P(MeleeSplash, HurtsTheOthersAroundTheTargetButNeverTheTargetTwice) {
  const SplashCase& c = GetParam();
  BattleRig rig;
  rig.EmptyField();
  // Far off: the blade's own sensors must not reach anyone while the others are shown.
  EntityUnitLogicBase* attacker = rig.SpawnOwn(c.unitId, {-4, -4});
  EntityUnitLogicBase* target = rig.SpawnEnemy(9, {0, 0});
  EntityUnitLogicBase* near = rig.SpawnEnemy(9, {0.55f, 0});
  EntityUnitLogicBase* far = rig.SpawnEnemy(9, {5, 3});
  ASSERT_TRUE(attacker && target && near && far);
  for (EntityUnitLogicBase* unit : {attacker, target, near, far}) unit->InStun(100);
  BattlingUnit& attributes = BattleRig::Attributes(*attacker);
  // Read as a percentage of the attacker's damage, so the neighbour is expected to take half.
  attributes.SplashDamage = 50;
  attributes.CriticalChance = 0;
  // Every amount is kept per unit, so a splash that also struck the target would show up as a
  // second entry.
  std::map<const EntityUnitLogicBase*, std::vector<float>> hits;
  rig.control().damageListener = [&](const EntityUnitLogicBase& unit, const BIorF& amount, bool) {
    hits[&unit].push_back(amount.f);
  };
  if (c.blade) {
    EntityUnitBlade::HitUnit(*target, *ColliderAt(*attacker, "atk_shadow/blade_1"));
  } else {
    attacker->UpdateTargetEntity();
    // The splash is centred on the target, so picking the neighbour would swap the expected
    // amounts. From (-4, -4) the target is about 5.7 away and the neighbour about 6.1.
    ASSERT_EQ(attacker->TargetEntity(), target);
    attacker->StrikeTargetEntity();
  }
  const float damage = attacker->Damage().f;
  EXPECT_EQ(hits[target], std::vector<float>{damage});
  EXPECT_EQ(hits[near], std::vector<float>{damage * 0.5f});
  EXPECT_TRUE(hits[far].empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, MeleeSplash,
                         ::testing::Values(SplashCase{"Warrior", 1, false}, SplashCase{"Blade", 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Corvel
