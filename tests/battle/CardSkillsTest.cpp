// Card skills in battle: the cooldown lists built from the equipped cards, attack-count and time
// cooldowns at each speed factor, and the stun, resurrection and super-unit actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/units/EntityUnitLogicBase.h"
#include "data/player/CardSkillSlot.h"
#include "platform/core/Log.h"
#include "tests/battle/BattleRig.h"

namespace Corvel {
namespace {

using Data::CardSkillSlot;
using Data::EffectEntry;
using Data::EnumCard;
using Data::EnumEffectCalculateType;
using Data::EnumEffectType;
using Data::SkillSlotState;
using Testing::BattleRig;

// Makes rig options that give the new player exactly these cards, in this slot order.
BattleRig::Options Equipped(std::vector<EnumCard> cards) {
  BattleRig::Options options;
  // The cards are captured by value because prepare runs later, in the rig's constructor, when
  // this function's parameter is gone.
  options.prepare = [cards](Data::UserData& user) {
    // Slots from the loaded record are dropped, so no other card can add a cooldown.
    user.cardSkillSlots.clear();
    for (EnumCard card : cards) {
      user.cardSkillSlots.emplace_back(SkillSlotState::Equipped, card);
      // Keyed by the card's number; the assignment replaces an entry the player may already have.
      user.CollectedCardSkills[static_cast<int>(card)] = {false, 1, 0};
    }
  };
  return options;
}

// Replaces a card's trigger with a counter (hero mode does nothing of its own).
void CountingTrigger(BattleRig& rig, EnumCard card, int& counter) {
  // The counter is held by reference and has to stay in scope while cooldowns can still fire.
  rig.control().cardTriggers[card] = [&counter] { ++counter; };
}

// Reads the lists straight after EmptyField with no frame between, so the cooldowns have to be
// built while the battle is being set up.
TEST(CardSkills, EquippedTriggerCardsGetCooldownsOfTheirTypeInSlotOrder) {
  BattleRig rig(Equipped({EnumCard::Power, EnumCard::DeathRay, EnumCard::StunChance, EnumCard::Inferno}));
  rig.EmptyField();
  const LevelBattlingData& battle = rig.control().levelBattlingData;
  // Death ray counts attacks of units 1..5 (20 to 30); stun (12 to 18) and inferno (15 to 22) count
  // seconds; the power card has no trigger.
  ASSERT_EQ(battle.atkCountCDSpecialEffect.size(), 1u);
  // The two attack lists run in parallel: one holds the range to draw from, the other the counted
  // units and the number drawn.
  ASSERT_EQ(battle.atkExecutor.size(), 1u);
  EXPECT_EQ(std::get<0>(battle.atkExecutor[0]), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(std::get<1>(battle.atkCountCDSpecialEffect[0]), 20);
  EXPECT_EQ(std::get<2>(battle.atkCountCDSpecialEffect[0]), 30);
  const int attacks = std::get<1>(battle.atkExecutor[0]);
  EXPECT_GE(attacks, 20);
  // The upper bound is left out of the draw: 20 to 29 can come up, 30 cannot.
  EXPECT_LT(attacks, 30);
  ASSERT_EQ(battle.timeExecutor.size(), 2u);
  // Stun comes before inferno as in the slots; the attack card between power and stun takes no
  // place in this list.
  EXPECT_EQ(std::get<0>(battle.timeCDSpecialEffect[0]), 12);
  EXPECT_EQ(std::get<0>(battle.timeCDSpecialEffect[1]), 15);
  const float stunSeconds = std::get<0>(battle.timeExecutor[0]);
  EXPECT_GE(stunSeconds, 12);
  EXPECT_LT(stunSeconds, 18);
  // The draw is a whole number kept in a float, so 14 passes and 14.5 would not.
  EXPECT_EQ(stunSeconds, static_cast<float>(static_cast<int>(stunSeconds))) << "a whole number of seconds";
}

// Tells two refusals apart: a card without a trigger is an error in the log, while a cooldown type
// of 0 is turned down silently. That is why one error is expected from two failed calls.
TEST(CardSkills, ACardWithoutATriggerIsLoggedAndSkipped) {
  BattleRig rig;
  rig.EmptyField();
  std::vector<std::string> errors;
  const int sink = Platform::Log::AddSink([&](Platform::LogLevel level, const std::string& message) {
    if (level == Platform::LogLevel::Error) errors.push_back(message);
  });
  EXPECT_FALSE(rig.control().AddCardCooldown(EnumCard::Power, 2, {3, 3}, {}));
  EXPECT_FALSE(rig.control().AddCardCooldown(EnumCard::StunChance, 0, {3, 3}, {})) << "type 0 has no cooldown";
  // The sink writes into the local errors vector, so it has to be removed before that goes out of
  // scope.
  Platform::Log::RemoveSink(sink);
  EXPECT_TRUE(rig.control().levelBattlingData.timeExecutor.empty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no card-skill trigger"), std::string::npos);
}

struct AttackCountCase {
  const char* name;
  // Used as both ends of the range, which fixes the draw and takes chance out of the case.
  int drawn;
  std::vector<int> attackers;  // unit ids that attack, in order
  int fired;
};

class AttackCountCooldown : public ::testing::TestWithParam<AttackCountCase> {};

// Feeds attacks in through AddAttackCount, so no unit has to fight. Cooldown type 1 counts
// attacks, here those of units 1 and 3.
TEST_P(AttackCountCooldown, FiresOnTheDrawnCountOfItsTargetUnitsAttacks) {
  const AttackCountCase& c = GetParam();
  BattleRig rig;
  rig.EmptyField();
  int fired = 0;
  CountingTrigger(rig, EnumCard::HeroMode, fired);
  ASSERT_TRUE(rig.control().AddCardCooldown(EnumCard::HeroMode, 1, {c.drawn, c.drawn}, {1, 3}));
  for (int unitId : c.attackers) rig.control().AddAttackCount(unitId);
  EXPECT_EQ(fired, c.fired);
}

// Units 1 and 3 share one count: in 1, 3, 1, 1 the third attack fires and the fourth starts a new
// count. Six attacks at a draw of 3 fire twice. In 2, 4, 2, 1 one attack counts out of the two
// needed. A draw of 0 waits for an attack and does not fire when the cooldown is added.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttackCountCooldown,
    ::testing::Values(AttackCountCase{"DrawnOneFiresOnEveryAttack", 1, {1, 1, 3}, 3},
                      AttackCountCase{"DrawnThreeFiresOnTheThird", 3, {1, 3, 1, 1}, 1},
                      AttackCountCase{"DrawnThreeFiresAgainAfterThreeMore", 3, {1, 1, 1, 3, 3, 3}, 2},
                      AttackCountCase{"OtherUnitsAreNotCounted", 2, {2, 4, 2, 1}, 0},
                      AttackCountCase{"DrawnZeroFiresOnTheFirstAttack", 0, {3}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct SpeedCase {
  const char* name;
  bool speedUp;
  float bonus;
  // A frame that brings the remaining time exactly to zero counts as the one that fires, so 3
  // seconds at the normal rate need 3 frames.
  int secondsToFire;  // whole frames of one second until the 3-second cooldown runs out
};

class TimeCooldownSpeed : public ::testing::TestWithParam<SpeedCase> {};

// Calls Update by hand with steps of one second. The loop stops one frame short to show that
// nothing fires early, and the next frame must fire.
TEST_P(TimeCooldownSpeed, CountsBattleTimeAtTheBattleRate) {
  const SpeedCase& c = GetParam();
  BattleRig rig;
  rig.EmptyField();
  LevelBattlingData& battle = rig.control().levelBattlingData;
  battle.inSpeedUp = c.speedUp;
  battle.gameSpeedBonusNum = c.bonus;
  int fired = 0;
  CountingTrigger(rig, EnumCard::HeroMode, fired);
  ASSERT_TRUE(rig.control().AddCardCooldown(EnumCard::HeroMode, 2, {3, 3}, {}));
  for (int second = 1; second < c.secondsToFire; ++second) rig.control().Update(1, 1);
  EXPECT_EQ(fired, 0);
  rig.control().Update(1, 1);
  EXPECT_EQ(fired, 1);
  // The cooldown starts again from the full 3 in the same Update that fired.
  EXPECT_FLOAT_EQ(std::get<0>(battle.timeExecutor[0]), 3) << "a new draw";
}

// The bonus of 2 is not the rate itself: a rate of 2 would need two frames for 3 seconds, but one
// is enough. Speed-up alone takes two frames, so its rate lies from 1.5 up to below 3.
INSTANTIATE_TEST_SUITE_P(Cases, TimeCooldownSpeed,
                         ::testing::Values(SpeedCase{"Normal", false, 0, 3}, SpeedCase{"SpedUp", true, 0, 2},
                                           SpeedCase{"SpeedBonus", false, 2, 1},
                                           SpeedCase{"SpedUpWithBonus", true, 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CardSkills, TimeCooldownsWaitWhileTheBattleIsNotRunning) {
  BattleRig rig;
  rig.EmptyField();
  int fired = 0;
  CountingTrigger(rig, EnumCard::HeroMode, fired);
  // A cooldown of one second against steps of five: a single step that got counted would already
  // fire.
  ASSERT_TRUE(rig.control().AddCardCooldown(EnumCard::HeroMode, 2, {1, 1}, {}));
  rig.control().Pause();
  rig.control().Update(5, 5);
  // The pause is lifted before the state changes, so the second step is held back by the Stop
  // state alone.
  rig.control().Resume(1);
  rig.control().ChangeBattleState(BattleState::Stop);
  rig.control().Update(5, 5);
  EXPECT_EQ(fired, 0);
}

// Runs a card's own action through a cooldown of one attack.
void RunCard(BattleRig& rig, EnumCard card) {
  // Unit id 99 belongs to none of the units these tests spawn, so their own attacks cannot set the
  // card off. With a draw of 1, the single attack added below fires it. The card's real trigger
  // stays in place here.
  ASSERT_TRUE(rig.control().AddCardCooldown(card, 1, {1, 1}, {99}));
  rig.control().AddAttackCount(99);
}

TEST(CardSkills, StunTakesTheFirstValue1EnemiesInFieldOrderSkippingCharacterType2) {
  BattleRig rig;
  rig.EmptyField();
  // Set by hand because no stun card is equipped in this rig. The value is the stun's length,
  // which shows up as stunLastTime at the end.
  rig.control().levelBattlingData.cardEffect[EnumEffectType::StunChance] = {2.5f, EnumEffectCalculateType::Add};
  std::vector<EntityUnitLogicBase*> enemies;
  // Enemy warriors (bricks, of type 2, are never stunned).
  for (int i = 0; i < 5; ++i) enemies.push_back(rig.SpawnEnemy(3, {static_cast<float>(i) - 2, 6}));
  // SpawnEnemy gives null when a unit does not appear in time, and the lines below dereference the
  // pointers.
  for (auto* enemy : enemies) ASSERT_NE(enemy, nullptr);
  // The skipped enemy does not use up one of the three places: enemies 0, 2 and 3 are stunned, and
  // 4 is left out because the limit is reached.
  BattleRig::Attributes(*enemies[1]).CharacterType = 2;
  RunCard(rig, EnumCard::StunChance);  // Value1 of card 15 is 3
  std::vector<bool> stunned;
  for (auto* enemy : enemies) stunned.push_back(enemy->inStun);
  EXPECT_EQ(stunned, (std::vector<bool>{true, false, true, true, false}));
  EXPECT_FLOAT_EQ(enemies[0]->stunLastTime, 2.5f);
}

TEST(CardSkills, StunWithoutAStunValueDoesNothing) {
  BattleRig rig;
  rig.EmptyField();
  // The entry exists but holds 0. The enemy has the same id as those stunned in the test above, so
  // the value is the reason nothing happens.
  rig.control().levelBattlingData.cardEffect[EnumEffectType::StunChance] = {0, EnumEffectCalculateType::Add};
  EntityUnitLogicBase* enemy = rig.SpawnEnemy(3, {0, 6});
  RunCard(rig, EnumCard::StunChance);
  EXPECT_FALSE(enemy->inStun);
}

struct ResurrectionCase {
  const char* name;
  int ownUnits;
  // Counts the own units already standing as well, so the room left is maxUnit less ownUnits.
  int maxUnit;
  std::vector<int> died;      // the death stack, oldest first
  std::vector<int> returned;  // unit ids that come back, in order
};

class CardResurrection : public ::testing::TestWithParam<ResurrectionCase> {};

// Checks both sides of the move: the units that come back, newest death first, and the stack that
// stays behind.
TEST_P(CardResurrection, BringsBackTheLatestDeadWithinTheRoomLeft) {
  const ResurrectionCase& c = GetParam();
  BattleRig rig;
  rig.EmptyField();
  LevelBattlingData& battle = rig.control().levelBattlingData;
  for (int i = 0; i < c.ownUnits; ++i) ASSERT_NE(rig.SpawnOwn(1, {0, -4}), nullptr);
  // Lowered after the own units stand, so the limit cannot get in the way of setting up the case.
  battle.maxUnit = c.maxUnit;
  battle.latestDiedUnit = c.died;
  RunCard(rig, EnumCard::Resurrection);  // Value1 of card 16 is 3
  // The units are created by the card but need frames to appear on the field.
  rig.RunFrames(2);
  std::vector<int> returned;
  const auto units = rig.OwnUnits();
  // Own units are listed in the order they arrived, so those past the first ownUnits are the ones
  // brought back.
  for (std::size_t i = static_cast<std::size_t>(c.ownUnits); i < units.size(); ++i) returned.push_back(units[i]->UnitData()->UnitId);
  EXPECT_EQ(returned, c.returned);
  // The oldest deaths remain for a later use of the card: with {1, 2, 3, 4} and two returned, {1,
  // 2} is left.
  const std::size_t left = c.died.size() - c.returned.size();
  EXPECT_EQ(battle.latestDiedUnit, std::vector<int>(c.died.begin(), c.died.begin() + left));
}

// The number returned is the least of 3, the room and the stack: min(3, 29, 4) = 3, min(3, 2, 4) =
// 2, then 0 for a full field, 0 for an empty stack, and min(3, 30, 1) = 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, CardResurrection,
    ::testing::Values(ResurrectionCase{"Value1AtMost", 1, 30, {1, 2, 3, 4}, {4, 3, 2}},
                      ResurrectionCase{"RoomForTwo", 2, 4, {1, 2, 3, 4}, {4, 3}},
                      ResurrectionCase{"FullFieldBringsNone", 2, 2, {1, 2}, {}},
                      ResurrectionCase{"EmptyStackBringsNone", 1, 30, {}, {}},
                      ResurrectionCase{"ShortStack", 0, 30, {2}, {2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CardSkills, ResurrectedUnitsReturnInvincible) {
  BattleRig rig;
  rig.EmptyField();
  // The cases above set no such entry and their units return all the same; here it is set for the
  // invincible state checked below.
  rig.control().levelBattlingData.cardEffect[EnumEffectType::Resurrection] = {4, EnumEffectCalculateType::Add};
  rig.control().levelBattlingData.latestDiedUnit = {1};
  RunCard(rig, EnumCard::Resurrection);
  rig.RunFrames(2);
  ASSERT_EQ(rig.OwnUnits().size(), 1u);
  EXPECT_TRUE(rig.OwnUnits()[0]->inUnrivaled);
}

TEST(CardSkills, SuperUnitRaisesEveryOwnUnitForValue1Seconds) {
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* a = rig.SpawnOwn(1, {-1, -4});
  EntityUnitLogicBase* b = rig.SpawnOwn(1, {1, -4});
  EntityUnitLogicBase* enemy = rig.SpawnEnemy(1, {0, 6});
  // The zero comes first, while no unit has been raised yet, so the check that follows cannot be
  // met by an earlier effect.
  rig.control().levelBattlingData.cardEffect[EnumEffectType::SuperUnit] = {0, EnumEffectCalculateType::Multi};
  RunCard(rig, EnumCard::SuperUnit);
  EXPECT_FALSE(a->inSuper) << "a value of 0 does nothing";
  rig.control().levelBattlingData.cardEffect[EnumEffectType::SuperUnit] = {1.5f, EnumEffectCalculateType::Multi};
  // The rate comes from the card effect and the length from the card's own Value1, so the two
  // numbers are checked apart.
  RunCard(rig, EnumCard::SuperUnit);  // Value1 of card 18 is 6
  for (EntityUnitLogicBase* unit : {a, b}) {
    EXPECT_TRUE(unit->inSuper);
    EXPECT_FLOAT_EQ(unit->superRate, 1.5f);
    EXPECT_FLOAT_EQ(unit->superLastTime, 6);
  }
  // The enemy stands on the field during both runs, which shows that the card reaches the own side
  // alone.
  EXPECT_FALSE(enemy->inSuper);
}

}  // namespace
}  // namespace Corvel
