// Damage through defence, block, shields and invulnerability; critical strikes; death with the
// revive roll and the rewards of a killed enemy.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/units/EntityUnitLogicBase.h"
#include "tests/battle/BattleRig.h"
#include "tests/support/PrintCaseName.h"

namespace Corvel {
namespace {

using Data::EffectEntry;
using Data::EnumEffectCalculateType;
using Data::EnumEffectType;
using Data::LevelType;
using Testing::BattleRig;

// One row of the damage table. Defence and shield rate are percentages from 0 to 100, block is an
// absolute amount, and taken is the health expected to be lost from hit.
struct DamageCase {
  const char* name;
  float defencePercent;
  float block;
  bool shield;
  float shieldRate;
  bool invulnerable;
  float hit;
  float taken;
};

class UnitDamage : public ::testing::TestWithParam<DamageCase> {};

// Each row is applied to a freshly spawned unit by overwriting its attributes, so the figures of
// its data row do not influence the result. The loss is measured as a difference in health, which
// makes the unit's full health irrelevant as long as it survives the hit.
TEST_P(UnitDamage, IsReducedInOrder) {
  const DamageCase& c = GetParam();
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* unit = rig.SpawnOwn(1, {0, 0});
  ASSERT_NE(unit, nullptr);
  BattlingUnit& attributes = BattleRig::Attributes(*unit);
  attributes.DefensePercentage = c.defencePercent;
  attributes.BlockDamage = c.block;
  attributes.ShieldRate = c.shieldRate;
  if (c.shield) unit->OpenShield();
  if (c.invulnerable) unit->InUnrivaled(5);
  const float before = unit->Health().f;
  unit->ReceiveDamage(BIorF(c.hit), false, nullptr);
  EXPECT_NEAR(before - unit->Health().f, c.taken, 1e-4f);
  EXPECT_FALSE(unit->hasShield) << "a shield is spent by any hit";
}

// The rows pin the order. Defence comes before block: 10 x 0.5 - 2 = 3, where the reverse would
// give 4. The shield comes last: (10 x 0.8 - 2) x 0.5 = 3, where halving before the block would
// give 2. A block of 15 against 10 stops at zero and does not heal.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnitDamage,
    ::testing::Values(DamageCase{"Plain", 0, 0, false, 0, false, 10, 10},
                      DamageCase{"DefenceThenBlock", 50, 2, false, 0, false, 10, 3},
                      DamageCase{"BlockLargerThanTheHitLeavesNothing", 0, 15, false, 0, false, 10, 0},
                      DamageCase{"ShieldAfterDefenceAndBlock", 20, 2, true, 50, false, 10, 3},
                      DamageCase{"InvulnerableTakesNothingButSpendsTheShield", 0, 0, true, 50, true, 40, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UnitHits, ACertainCriticalDoublesAndScalesByItsFactor) {
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* warrior = rig.SpawnOwn(1, {0, 0});
  EntityUnitLogicBase* enemy = rig.SpawnEnemy(3, {0, 0.45f});
  ASSERT_TRUE(warrior && enemy);
  BattleRig::Attributes(*warrior).CriticalChance = 100;
  BattleRig::Attributes(*warrior).CriticalFactor = 1.5f;
  // The target is chosen explicitly, with no frames run, so the single strike below is the only
  // source of hits.
  warrior->UpdateTargetEntity();
  ASSERT_EQ(warrior->TargetEntity(), enemy);
  std::vector<std::pair<float, bool>> hits;
  // The listener receives the amount together with the critical flag, so both can be checked
  // without working back from health.
  rig.control().damageListener = [&](const EntityUnitLogicBase&, const BIorF& amount, bool critical) {
    hits.emplace_back(amount.f, critical);
  };
  warrior->StrikeTargetEntity();
  ASSERT_EQ(hits.size(), 1u);
  // The warrior's attack of 10 is doubled for the critical and then scaled by the factor of 1.5,
  // giving 30.
  EXPECT_FLOAT_EQ(hits[0].first, 10 * 2 * 1.5f);
  EXPECT_TRUE(hits[0].second);
}

TEST(UnitHits, ADeadUnitTakesNoFurtherDamageAndLeavesTheField) {
  BattleRig rig;
  rig.EmptyField();
  rig.SpawnOwn(1, {0, -2});
  EntityUnitLogicBase* enemy = rig.SpawnEnemy(3, {0, 2});
  // A second enemy stays on the field so that the first death does not clear it.
  EntityUnitLogicBase* other = rig.SpawnEnemy(3, {1, 2});
  ASSERT_TRUE(enemy && other);
  // The handle is taken while the unit is alive; after the death it must no longer resolve, even
  // though the raw pointer is used again below.
  const UnitHandle handle = enemy->Handle();
  int damageCalls = 0;
  rig.control().damageListener = [&](const EntityUnitLogicBase&, const BIorF&, bool) { ++damageCalls; };
  enemy->ReceiveDamage(BIorF(1000), false, nullptr);
  EXPECT_EQ(rig.control().FindLiveUnit(handle), nullptr) << "removed and hidden";
  EXPECT_EQ(rig.Enemies(), std::vector<EntityUnitLogicBase*>{other});
  // The hidden unit's object is hit directly once more. It must drop the damage before the
  // listener is told, so the count stays at 1.
  enemy->ReceiveDamage(BIorF(1000), false, nullptr);
  EXPECT_EQ(damageCalls, 1);
}

TEST(UnitHits, ACertainReviveRestoresFullHealthAndKeepsTheUnitOnTheField) {
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* unit = rig.SpawnOwn(1, {0, 0});
  ASSERT_NE(unit, nullptr);
  // A chance of 100 makes the revive roll certain, so the outcome does not depend on the random
  // draw.
  BattleRig::Attributes(*unit).ReviveChance = 100;
  unit->ReceiveDamage(BIorF(1000), false, nullptr);
  EXPECT_FLOAT_EQ(unit->GetCurrentHealthRate(), 1.0f);
  EXPECT_EQ(rig.OwnUnits(), std::vector<EntityUnitLogicBase*>{unit});
  EXPECT_FALSE(unit->IsPause());
}

// One row of the reward table. Food is a multiple of the enemy's full health, while coins is an
// absolute amount.
struct DropCase {
  const char* name;
  LevelType level;
  bool critical;
  float criticalCoin;  // card CriticalCoin, percent
  float food;          // expected, for an enemy of 45 health
  float coins;         // expected; negative: no coin drop at all
};

class KillRewards : public ::testing::TestWithParam<DropCase> {};

TEST_P(KillRewards, FollowTheLayersAndTheLevelKind) {
  const DropCase& c = GetParam();
  BattleRig rig;
  rig.EmptyField(c.level, 2, 1);
  LevelBattlingData& battle = rig.control().levelBattlingData;
  battle.workshopEffect[EnumEffectType::CashPerKill] = EffectEntry{2, EnumEffectCalculateType::Multi};
  battle.cardEffect[EnumEffectType::AllMeat] = EffectEntry{0.5f, EnumEffectCalculateType::Add};
  battle.workshopEffect[EnumEffectType::CoinsPerKill] = EffectEntry{3, EnumEffectCalculateType::Multi};
  battle.cardEffect[EnumEffectType::CriticalCoin] = EffectEntry{c.criticalCoin, EnumEffectCalculateType::Assignment};
  rig.SpawnOwn(1, {0, -3});
  EntityUnitLogicBase* enemy = rig.SpawnEnemy(3, {0, 3});
  rig.SpawnEnemy(3, {2, 3});  // the level goes on, so no level reward drops as well
  ASSERT_NE(enemy, nullptr);
  const float maxHealth = enemy->MaxHealth().f;
  // The hit is far larger than the health of 45, yet the food must follow full health, so the
  // excess damage must not raise it.
  enemy->ReceiveDamage(BIorF(1e9f), c.critical, nullptr);
  rig.RunFrames(1);
  // The value -1 stands for no matching line in the record, which is how the rows without coins
  // state their expectation.
  float food = -1, coins = -1;
  for (const std::string& line : rig.record()) {
    // Both search words are ten characters long with their spaces, so at + 10 is where the amount
    // starts; stof reads the number and ignores what follows it.
    if (auto at = line.find(" FoodDrop "); at != std::string::npos) food = std::stof(line.substr(at + 10));
    if (auto at = line.find(" CoinDrop "); at != std::string::npos) coins = std::stof(line.substr(at + 10));
  }
  // Meat rate (1 x 2) + 0.5 = 2.5 of the enemy's full health.
  EXPECT_NEAR(food, maxHealth * c.food, 1e-3f);
  // On the main line the coins are 5.4, and a critical kill with a bonus of 50 percent gives 5.4 x
  // 1.5 = 8.1. The dungeon row is critical as well, which shows that the bonus creates no coins
  // where none are due.
  EXPECT_NEAR(coins, c.coins, 1e-3f);
}

// Main line, episode 2: crown 1.8; coins 1 x 3 x 1.8 = 5.4, and on a critical kill x (1 + bonus).
INSTANTIATE_TEST_SUITE_P(Cases, KillRewards,
                         ::testing::Values(DropCase{"MainLine", LevelType::MainLine, false, 50, 2.5f, 5.4f},
                                           DropCase{"MainLineCritical", LevelType::MainLine, true, 50, 2.5f, 8.1f},
                                           DropCase{"DungeonGivesNoCoins", LevelType::Dungeon, true, 50, 2.5f, -1},
                                           DropCase{"BossEventGivesNoCoins", LevelType::Boss, false, 0, 2.5f, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Corvel
