// The unit logic: showing with good and bad data, resurrection, the state machine's strike
// cycle on animation events, stuns, cooldowns, regeneration and in-battle upgrades.
#include <gtest/gtest.h>

#include "battle/entitydata/EffectMarkData.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "battle/units/EntityUnitWarrior.h"
#include "platform/framework/LogicType.h"
#include "platform/physics/Rigidbody2D.h"
#include "shell/entities/EntityLoader.h"
#include "tests/battle/BattleRig.h"

namespace Corvel {
namespace {

using Data::EffectEntry;
using Data::EnumEffectCalculateType;
using Data::EnumEffectType;
using Testing::BattleRig;

// The unit logic is shown with a boom object's record instead of a unit record. The entity still
// exists and still carries its logic, but the unit stays inactive, gets no state machine and is
// not listed among the own units.
TEST(UnitLifecycle, AUnitShownWithWrongDataStaysInertAndUnregistered) {
  BattleRig rig;
  rig.EmptyField();
  auto* wrong = EntityDataBoomObject::Create(&rig.control(), {0, 0});
  // The record is cast up to EntityData* first, so UserData is built from the base pointer and not
  // from the boom record's own type.
  const int serial = rig.control().entityLoader->ShowEntity(
      100001, Platform::Framework::LogicType::Of<EntityUnitWarrior>(), {}, Platform::UserData(static_cast<EntityData*>(wrong)));
  rig.RunFrames(3);
  auto* entity = rig.control().entityLoader->GetEntity(serial);
  ASSERT_NE(entity, nullptr);
  auto* unit = dynamic_cast<EntityUnitLogicBase*>(entity->Logic());
  ASSERT_NE(unit, nullptr);
  EXPECT_FALSE(unit->IsActiveUnit());
  EXPECT_EQ(unit->fsm(), nullptr);
  EXPECT_TRUE(rig.OwnUnits().empty());
  // The whole text is compared, serial number included, so this string has to change together with
  // the message the unit logs.
  EXPECT_TRUE(rig.game().log().Contains(Platform::LogLevel::Error,
                                        "Entity enemy '" + std::to_string(serial) + "' entity data invaild."));
  // Its updates, triggers and hits do nothing.
  unit->ReceiveDamage(BIorF(5), false, nullptr);
  // Called by hand on top of the frames the rig runs. No expectation follows, so the test passes
  // when these calls simply return on a unit that has no state machine.
  unit->FixedUpdate();
  rig.RunFrames(5);
}

TEST(UnitLifecycle, AResurrectedUnitStartsAtHalfHealthAndInvulnerable) {
  BattleRig rig;
  rig.EmptyField();
  // The value 3 is the invulnerable time in seconds; it comes back below as unrivaledLastTime,
  // with 0.05 of room for the frame already run.
  rig.control().levelBattlingData.cardEffect[EnumEffectType::Resurrection] =
      EffectEntry{3, EnumEffectCalculateType::Assignment};
  rig.control().CreateOurUnit(1, true);
  rig.RunFrames(1);
  ASSERT_EQ(rig.OwnUnits().size(), 1u);
  EntityUnitLogicBase* unit = rig.OwnUnits()[0];
  EXPECT_FLOAT_EQ(unit->GetCurrentHealthRate(), 0.5f);
  EXPECT_TRUE(unit->inUnrivaled);
  EXPECT_NEAR(unit->unrivaledLastTime, 3, 0.05f);
  // With a full health of 120 the unit stands at 60, so a hit of 50 that counted would leave 10
  // and a rate of about 0.08 instead of 0.5.
  unit->ReceiveDamage(BIorF(50), false, nullptr);
  EXPECT_FLOAT_EQ(unit->GetCurrentHealthRate(), 0.5f);
}

TEST(UnitLifecycle, AWarriorWalksStrikesOnItsAtkEventAndRecovers) {
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* warrior = rig.SpawnOwn(1, {0, -2});
  EntityUnitLogicBase* enemy = rig.SpawnEnemy(1, {0, 1});  // a brick: it never moves
  ASSERT_TRUE(warrior && enemy);
  EXPECT_EQ(warrior->CurrentStateName(), "Prepare");
  EXPECT_EQ(enemy->CurrentStateName(), "Prepare");

  std::vector<std::string> states{warrior->CurrentStateName()};
  int hits = 0;
  // The bool adds 0 or 1, so hits on units other than this enemy are not counted.
  rig.control().damageListener = [&](const EntityUnitLogicBase& target, const BIorF&, bool) { hits += &target == enemy; };
  // Stops in the frame of the first hit, or after 600 frames (12 s) if the warrior never gets
  // there.
  for (int frame = 0; frame < 600 && hits == 0; ++frame) {
    rig.RunFrames(1);
    // A state is noted when it differs from the last one noted. Sampling happens once a frame, and
    // the walk is part of Prepare, so it adds no entry of its own.
    if (states.back() != warrior->CurrentStateName()) states.push_back(warrior->CurrentStateName());
  }
  ASSERT_EQ(hits, 1) << "the first strike lands";
  EXPECT_EQ(states, (std::vector<std::string>{"Prepare", "Anticipation", "Strike"}));
  // The result is not checked here because the next expectation fails anyway if the 200 frames run
  // out.
  rig.RunUntil([&] { return warrior->CurrentStateName() == "Prepare"; }, 200);
  EXPECT_EQ(warrior->CurrentStateName(), "Prepare") << "through Recovery back to Prepare";
  EXPECT_EQ(enemy->CurrentStateName(), "Prepare") << "a brick never leaves Prepare";
  EXPECT_EQ(enemy->TargetEntity(), nullptr);
}

TEST(UnitLifecycle, AStunSendsAStrikingUnitBackToPrepareAndHoldsItThere) {
  BattleRig rig;
  rig.EmptyField();
  // The two stand 0.65 apart, so the warrior reaches Anticipation with hardly any walk.
  EntityUnitLogicBase* warrior = rig.SpawnOwn(1, {0, -0.3f});
  rig.SpawnEnemy(1, {0, 0.35f});
  ASSERT_TRUE(rig.RunUntil([&] { return warrior->CurrentStateName() == "Anticipation"; }, 100));
  warrior->InStun(0.5f);
  rig.RunFrames(1);
  EXPECT_EQ(warrior->CurrentStateName(), "Prepare");
  EXPECT_FALSE(warrior->stateToggles.Anticipation2Strike);
  // Together with the frame above this makes 21 frames, 0.42 s of the 0.5 s stun, so the unit must
  // still be held.
  rig.RunFrames(20);
  EXPECT_EQ(warrior->CurrentStateName(), "Prepare") << "held while stunned";
  EXPECT_NEAR(warrior->rig->velocity().Magnitude(), 0, 1e-5f);
  // About four stunned frames remain; the limit of 40 leaves the rest for starting a new strike
  // cycle.
  ASSERT_TRUE(rig.RunUntil([&] { return warrior->CurrentStateName() == "Anticipation"; }, 40));
}

TEST(UnitLifecycle, CooldownsChargeAfterAFullPeriodAndAZeroPeriodNever) {
  BattleRig rig;
  rig.EmptyField();
  // A period of 1 second for the shield. The enemy below does not get this effect, so its period
  // stays zero.
  rig.control().levelBattlingData.workshopEffect[EnumEffectType::ResearchShieldCD] =
      EffectEntry{1, EnumEffectCalculateType::Add};
  EntityUnitLogicBase* shielded = rig.SpawnOwn(1, {0, -3});
  EntityUnitLogicBase* plain = rig.SpawnEnemy(3, {0, 3});
  // Both stuns outlast the test, so neither unit walks or fights. They also show that the cooldown
  // keeps charging during a stun.
  shielded->InStun(100);
  plain->InStun(100);
  // 45 frames are 0.9 s, just short of the period; the 10 frames after that bring it to 1.1 s.
  rig.RunFrames(45);
  EXPECT_FALSE(shielded->hasShield);
  rig.RunFrames(10);
  EXPECT_TRUE(shielded->hasShield);
  EXPECT_FALSE(plain->hasShield);
}

TEST(UnitLifecycle, RegenerationHealsAPercentPerSecondUpToFullAndNotBeyond) {
  BattleRig rig;
  rig.EmptyField();
  // Ten means 10 percent of the full health per second, which is 12 for a unit with 120.
  rig.control().levelBattlingData.workshopEffect[EnumEffectType::HealthRegen] =
      EffectEntry{10, EnumEffectCalculateType::Add};
  EntityUnitLogicBase* unit = rig.SpawnOwn(1, {0, -3});
  unit->InStun(100);
  rig.RunFrames(10);
  EXPECT_FLOAT_EQ(unit->GetCurrentHealthRate(), 1.0f) << "full health does not regenerate";
  unit->ReceiveDamage(BIorF(24), false, nullptr);  // 120 -> 96
  rig.RunFrames(50);                                // one second: + 12
  EXPECT_NEAR(unit->Health().f, 108, 0.2f);
  // Two more seconds would add 24 and reach 132 without the cap; the rate of 1 shows that healing
  // stops at 120.
  rig.RunFrames(100);
  EXPECT_FLOAT_EQ(unit->GetCurrentHealthRate(), 1.0f);
}

TEST(UnitLifecycle, InBattleUpgradesOnlyRaiseAndReachTheUnitsOnTheField) {
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* a = rig.SpawnOwn(1, {0, -3});
  EntityUnitLogicBase* archer = rig.SpawnOwn(2, {1, -3});
  ASSERT_TRUE(a && archer);
  // The factor applies to the base damage of 10, giving 15.
  rig.control().UpdateBattlingEffect(1, AttrUpgradeType::Power, 1.5f);
  EXPECT_FLOAT_EQ(a->Damage().f, 15);
  EXPECT_FLOAT_EQ(a->UnitData()->Attack, 15);
  EXPECT_FLOAT_EQ(archer->Damage().f, 8) << "another unit kind is untouched";
  rig.control().UpdateBattlingEffect(1, AttrUpgradeType::Power, 1.2f);
  EXPECT_FLOAT_EQ(a->Damage().f, 15) << "a lower value changes nothing";
  // The new factor replaces the old one and does not multiply it: 10 x 3 is 30, where stacking on
  // 15 would give 45.
  rig.control().UpdateBattlingEffect(1, AttrUpgradeType::Power, 3.0f);
  EXPECT_FLOAT_EQ(a->Damage().f, 30);

  // 60 of 120 is lost first, so that the doubled maximum of 240 has to carry the health to 120 to
  // keep the rate at 0.5.
  a->ReceiveDamage(BIorF(60), false, nullptr);
  rig.control().UpdateBattlingEffect(1, AttrUpgradeType::Health, 2.0f);
  EXPECT_FLOAT_EQ(a->MaxHealth().f, 240);
  EXPECT_FLOAT_EQ(a->GetCurrentHealthRate(), 0.5f) << "the health rate is kept";
  // The layer for unit 1 holds two entries by now, Power and Health, and this call must not add a
  // third.
  rig.control().UpdateBattlingEffect(1, AttrUpgradeType::Unit, 9.0f);
  EXPECT_EQ(rig.control().levelBattlingData.battlingEffect.at(1).size(), 2u) << "an unlock is no attribute";

  // A unit sent later reads the layer.
  EntityUnitLogicBase* late = rig.SpawnOwn(1, {-1, -3});
  EXPECT_FLOAT_EQ(late->Damage().f, 30);
  EXPECT_FLOAT_EQ(late->MaxHealth().f, 240);
}

}  // namespace
}  // namespace Corvel
