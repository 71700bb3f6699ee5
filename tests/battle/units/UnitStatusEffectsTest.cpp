// Timed conditions on unit time (stun, tie, knock-back, invulnerability, super mode), healing,
// poison, team heal and the in-battle upgrade of a unit on the field.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/control/LevelControl.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/TrackEntry.h"
#include "tests/battle/BattleRig.h"

namespace Corvel {
namespace {

using Data::EnumEffectType;
using Testing::BattleRig;

// Looks only at the object's own active flag, not at its parents. A missing component counts as
// not shown.
bool Shown(const Platform::Component* component) {
  return component != nullptr && component->gameObject().activeSelf();
}

// ---- conditions run out on the unit's own time ----

struct Condition {
  // Each row holds plain function pointers, which lambdas without captures convert to, so one test
  // body can start, query and draw every condition alike.
  const char* name;
  void (*start)(EntityUnitLogicBase&, float seconds);
  bool (*on)(const EntityUnitLogicBase&);
  const Platform::Component* (*marker)(const EntityUnitLogicBase&);  // null: nothing drawn
};

// The knock-back row converts seconds into the count that its call takes: one second becomes 1 /
// 0.033, about 30.3. A new condition needs a starter and a flag, and a marker only if it draws
// something.
const Condition kConditions[] = {
    {"Stun", [](EntityUnitLogicBase& u, float s) { u.InStun(s); },
     [](const EntityUnitLogicBase& u) { return u.inStun; },
     [](const EntityUnitLogicBase& u) -> const Platform::Component* { return u.stunSpine; }},
    {"Tie", [](EntityUnitLogicBase& u, float s) { u.InTie(s); }, [](const EntityUnitLogicBase& u) { return u.inTie; },
     nullptr},
    {"KnockBack", [](EntityUnitLogicBase& u, float s) { u.InknockBack(1, 0, s / 0.033f); },
     [](const EntityUnitLogicBase& u) { return u.inKnockBack; },
     [](const EntityUnitLogicBase& u) -> const Platform::Component* { return u.knockBackSpine; }},
    {"Unrivaled", [](EntityUnitLogicBase& u, float s) { u.InUnrivaled(s); },
     [](const EntityUnitLogicBase& u) { return u.inUnrivaled; },
     [](const EntityUnitLogicBase& u) -> const Platform::Component* { return u.unrivaledImg; }},
    {"Super", [](EntityUnitLogicBase& u, float s) { u.BeSuper(2, s); },
     [](const EntityUnitLogicBase& u) { return u.inSuper; },
     [](const EntityUnitLogicBase& u) -> const Platform::Component* { return u.superSpine; }},
};

struct Rate {
  const char* name;
  float rate;  // 0: paused
};

class ConditionTime : public ::testing::TestWithParam<std::tuple<Condition, Rate>> {};

// The rate is applied before the condition starts, so the paused case also shows that a condition
// can begin during a pause and then hold.
TEST_P(ConditionTime, RunsOutOnUnitTime) {
  const auto& [condition, rate] = GetParam();
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* unit = rig.SpawnOwn(1, {0, -3});
  ASSERT_NE(unit, nullptr);
  if (rate.rate == 0)
    unit->Pause();
  else
    unit->SpeedUp(rate.rate);
  condition.start(*unit, 1.0f);
  ASSERT_TRUE(condition.on(*unit));
  if (condition.marker) {
    EXPECT_TRUE(Shown(condition.marker(*unit)));
  }
  if (rate.rate == 0) {
    // That is 3 seconds of frames, three times the length of the condition, so a timer that
    // ignored the pause would have run out.
    rig.RunFrames(150);
    EXPECT_TRUE(condition.on(*unit)) << "a pause freezes it";
    return;
  }
  // One second of unit time takes 50 frames at rate 1, 33 at 1.5 and 11 at 4.5, rounded down. The
  // checks two frames before and two frames after leave room for that rounding; at 4.5 they fall
  // on frames 9 and 13.
  const int frames = static_cast<int>(1.0f / (0.02f * rate.rate));
  rig.RunFrames(frames - 2);
  EXPECT_TRUE(condition.on(*unit));
  rig.RunFrames(4);
  EXPECT_FALSE(condition.on(*unit));
  if (condition.marker) {
    EXPECT_FALSE(Shown(condition.marker(*unit)));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ConditionTime,
                         ::testing::Combine(::testing::ValuesIn(kConditions),
                                            ::testing::Values(Rate{"Normal", 1}, Rate{"SpedUp", 1.5f},
                                                              Rate{"Bonus", 4.5f}, Rate{"Paused", 0})),
                         [](const auto& info) {
                           // Joins the two names, as in StunPaused, so each pairing of condition
                           // and rate gets its own test name.
                           return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

// After 25 frames the first stun has 0.5 s left, and the second sets 0.3 s. The next 17 frames
// last 0.34 s: enough for 0.3 s, but not for the 0.5 s left over or for a sum of 0.8 s.
TEST(UnitStatus, ASecondStunRestartsAtTheNewDurationNotTheSum) {
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* unit = rig.SpawnOwn(1, {0, -3});
  unit->InStun(1.0f);
  EXPECT_TRUE(Shown(unit->thunderSpine)) << "the strike of lightning plays once";
  rig.RunFrames(25);
  unit->InStun(0.3f);
  EXPECT_FLOAT_EQ(unit->stunLastTime, 0.3f);
  rig.RunFrames(17);
  EXPECT_FALSE(unit->inStun);
  EXPECT_FALSE(Shown(unit->thunderSpine)) << "it hid itself when done";
}

TEST(UnitStatus, SuperModeRaisesTheDamageAndGivesItBack) {
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* unit = rig.SpawnOwn(1, {0, -3});
  unit->InStun(100);
  const float attack = unit->UnitData()->Attack;
  unit->BeSuper(2.5f, 0.5f);
  EXPECT_FLOAT_EQ(unit->Damage().f, attack * 2.5f);
  EXPECT_FLOAT_EQ(unit->superRate, 2.5f);
  // 0.6 s of frames outlasts the 0.5 s of super mode, after which both the damage and the rate
  // must be back at their starting values.
  rig.RunFrames(30);
  EXPECT_FLOAT_EQ(unit->Damage().f, attack);
  EXPECT_FLOAT_EQ(unit->superRate, 1);
}

// ---- healing and poison ----

TEST(UnitStatus, HealingAtFullHealthStaysFullAndStillShowsTheHeal) {
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* unit = rig.SpawnOwn(1, {0, -3});
  unit->BeHealed(BIorF(50));
  EXPECT_FLOAT_EQ(unit->Health().f, unit->MaxHealth().f);
  ASSERT_TRUE(Shown(unit->healSpine));
  EXPECT_EQ(unit->healSpine->state().GetCurrent(0)->name(), "atk");
  // Losing 30 and regaining 20 leaves the unit 10 short of full, which shows that below the cap a
  // heal adds its whole amount.
  unit->ReceiveDamage(BIorF(30), false, nullptr);
  unit->BeHealed(BIorF(20));
  EXPECT_FLOAT_EQ(unit->Health().f, unit->MaxHealth().f - 10);
}

// The healer and its ally are the same kind of unit with the same wound, so allyBefore serves as
// the starting health of both. The heal must not exceed the 30 lost, or the cap at full health
// would break the sums.
TEST(UnitStatus, TeamHealReachesEveryUnitOfItsSideByItsDamage) {
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* healer = rig.SpawnOwn(1, {0, -3});
  EntityUnitLogicBase* ally = rig.SpawnOwn(1, {3, -5});
  EntityUnitLogicBase* enemy = rig.SpawnEnemy(3, {0, 3});
  for (EntityUnitLogicBase* unit : {healer, ally, enemy}) {
    unit->InStun(100);
    unit->ReceiveDamage(BIorF(30), false, nullptr);
  }
  const float allyBefore = ally->Health().f;
  const float enemyBefore = enemy->Health().f;
  healer->TeamHeal();
  EXPECT_FLOAT_EQ(ally->Health().f, allyBefore + healer->Damage().f);
  EXPECT_FLOAT_EQ(healer->Health().f, allyBefore + healer->Damage().f);
  EXPECT_FLOAT_EQ(enemy->Health().f, enemyBefore);
}

struct PoisonCase {
  const char* name;
  float woundFirst;
  // A percentage of maximum health, not of what is left: 25 takes a full unit to a rate of 0.75.
  float rate;
  bool guarded;  // invulnerable and shielded
  bool dies;
  // Compared only when the unit survives; the rows in which it dies leave it at 0.
  float healthLeftRate;
};

class UnitPoison : public ::testing::TestWithParam<PoisonCase> {};

TEST_P(UnitPoison, TakesAShareOfMaximumHealthPastEveryGuard) {
  const PoisonCase& c = GetParam();
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* unit = rig.SpawnOwn(1, {0, -3});
  rig.SpawnOwn(1, {2, -3})->InStun(100);  // the battle goes on when the first one dies
  unit->InStun(100);
  // The handle is taken while the unit is surely alive. After the poison, the lookup by handle
  // tells whether it died, and the pointer is not used again if it did.
  const UnitHandle handle = unit->Handle();
  if (c.woundFirst > 0) unit->ReceiveDamage(BIorF(c.woundFirst), false, nullptr);
  if (c.guarded) {
    unit->InUnrivaled(100);
    unit->OpenShield();
  }
  unit->BePoison(c.rate);
  EXPECT_EQ(rig.control().FindLiveUnit(handle) == nullptr, c.dies);
  if (c.dies) return;
  EXPECT_NEAR(unit->GetCurrentHealthRate(), c.healthLeftRate, 1e-5f);
  EXPECT_EQ(unit->hasShield, c.guarded) << "poison spends no shield";
}

// In the last row the unit has 120 health and loses 90 first. A quarter of 120 is 30, exactly what
// remains, so it dies; a quarter of the remaining health would have left 22.5.
INSTANTIATE_TEST_SUITE_P(Cases, UnitPoison,
                         ::testing::Values(PoisonCase{"AQuarter", 0, 25, false, false, 0.75f},
                                           PoisonCase{"PastInvulnerabilityAndShield", 0, 25, true, false, 0.75f},
                                           PoisonCase{"AHundredKillsAtFullHealth", 0, 100, false, true, 0},
                                           PoisonCase{"AHundredKillsThroughGuards", 0, 100, true, true, 0},
                                           PoisonCase{"TheRestOfAWoundedUnit", 90, 25, false, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- in-battle upgrade of a unit on the field ----

struct UpgradeCase {
  const char* name;
  EnumEffectType type;
  float oldValue;
  float newValue;
  // The three factors are what each attribute must be multiplied by, so 1 means untouched. For the
  // attribute that is upgraded, the factor is newValue / oldValue, such as 3 / 2 = 1.5.
  float attackSpeedFactor;
  float attackFactor;
  float healthFactor;
};

class FieldUpgrade : public ::testing::TestWithParam<UpgradeCase> {};

TEST_P(FieldUpgrade, ScalesTheAttributeByTheRatio) {
  const UpgradeCase& c = GetParam();
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* unit = rig.SpawnOwn(1, {0, -3});
  unit->InStun(100);
  // The wound makes the final rate check meaningful. At 90 of 120 the rate is 0.75; doubling only
  // the maximum would drop it to 0.375, so current health has to grow as well.
  unit->ReceiveDamage(BIorF(30), false, nullptr);
  const float attackSpeed = unit->UnitData()->AttackSpeed;
  const float attack = unit->UnitData()->Attack;
  // The record's maximum and the unit's own MaxHealth() are read separately, because the upgrade
  // must scale both.
  const float recordHealth = unit->UnitData()->MaxHealth;
  const float damage = unit->Damage().f;
  const float maxHealth = unit->MaxHealth().f;
  const float rate = unit->GetCurrentHealthRate();
  unit->ChangeBattlingEffectValue(c.type, c.oldValue, c.newValue);
  EXPECT_FLOAT_EQ(unit->UnitData()->AttackSpeed, attackSpeed * c.attackSpeedFactor);
  EXPECT_FLOAT_EQ(unit->UnitData()->Attack, attack * c.attackFactor);
  EXPECT_FLOAT_EQ(unit->Damage().f, damage * c.attackFactor);
  EXPECT_FLOAT_EQ(unit->UnitData()->MaxHealth, recordHealth * c.healthFactor);
  EXPECT_FLOAT_EQ(unit->MaxHealth().f, maxHealth * c.healthFactor);
  EXPECT_NEAR(unit->GetCurrentHealthRate(), rate, 1e-5f) << "the health rate is kept";
}

// The last two rows must change nothing: one type concerns none of the checked attributes, and an
// old value of 0 gives no usable ratio.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldUpgrade,
    ::testing::Values(UpgradeCase{"AttackSpeed", EnumEffectType::AttackSpeed, 2, 3, 1.5f, 1, 1},
                      UpgradeCase{"Attack", EnumEffectType::Attack, 4, 5, 1, 1.25f, 1},
                      UpgradeCase{"MaxHealth", EnumEffectType::MaxHealth, 1, 2, 1, 1, 2},
                      UpgradeCase{"AnotherTypeChangesNothing", EnumEffectType::CoinsPerKill, 1, 2, 1, 1, 1},
                      UpgradeCase{"FromZeroChangesNothing", EnumEffectType::Attack, 0, 2, 1, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Corvel
