// The controller's targeting and area queries and their tie-breaks, on a quiet field.
#include <gtest/gtest.h>

#include <set>

#include "battle/units/EntityUnitLogicBase.h"
#include "tests/battle/BattleRig.h"

namespace Corvel {
namespace {

using Testing::BattleRig;

// Own warriors (radius 0.25) and enemy warriors (radius 0.25) standing still: stunned for long.
struct Field {
  BattleRig rig;
  Field() { rig.EmptyField(); }
  EntityUnitLogicBase* Own(float x, float y) { return Hold(rig.SpawnOwn(1, {x, y})); }
  EntityUnitLogicBase* Enemy(float x, float y) { return Hold(rig.SpawnEnemy(3, {x, y})); }
  static EntityUnitLogicBase* Hold(EntityUnitLogicBase* unit) {
    if (unit) unit->InStun(1000);
    return unit;
  }
  LevelControl& control() { return rig.control(); }
};

TEST(Targeting, TheNearestKeepsTheFirstOfEqualCandidates) {
  Field field;
  EntityUnitLogicBase* own = field.Own(0, 0);
  EntityUnitLogicBase* right = field.Enemy(2, 0);
  EntityUnitLogicBase* left = field.Enemy(-2, 0);
  ASSERT_TRUE(own && right && left);
  EXPECT_EQ(field.control().FindNearestEntity(own, false), right);
  BattleRig::Place(*left, {-1.9f, 0});
  EXPECT_EQ(field.control().FindNearestEntity(own, false), left) << "a strictly nearer later one wins";
  // From the enemy side the search runs over own units, never over the source's own side.
  EXPECT_EQ(field.control().FindNearestEntity(right, true), own);
  EXPECT_EQ(field.control().FindNearestEntity(own, true), nullptr) << "the source itself is never chosen";
}

TEST(Targeting, TheLowestHealthPrefersTheWoundedInRangeAndTheLastOfEquals) {
  Field field;
  EntityUnitLogicBase* healer = field.Own(0, 0);
  BattleRig::Attributes(*healer).AttackRange = 1.0f;
  EntityUnitLogicBase* nearA = field.Own(1.0f, 0);
  EntityUnitLogicBase* nearB = field.Own(-1.0f, 0);
  EntityUnitLogicBase* far = field.Own(0, 4);
  ASSERT_TRUE(healer && nearA && nearB && far);
  EXPECT_EQ(field.control().FindLowestHealthEntity(healer, false), nullptr) << "nobody is wounded";

  far->ReceiveDamage(BIorF(100), false, nullptr);  // the most wounded, but out of range
  nearA->ReceiveDamage(BIorF(30), false, nullptr);
  nearB->ReceiveDamage(BIorF(30), false, nullptr);
  EXPECT_EQ(field.control().FindLowestHealthEntity(healer, false), nearB) << "equal rates: the later one";
  BattleRig::Attributes(*healer).AttackRange = 0.1f;
  EXPECT_EQ(field.control().FindLowestHealthEntity(healer, false), far) << "none in range: the lowest overall";
}

TEST(Targeting, AWoundedHealerWithWholeAlliesChoosesItself) {
  Field field;
  EntityUnitLogicBase* healer = field.Own(0, 0);
  field.Own(0.5f, 0);
  healer->ReceiveDamage(BIorF(10), false, nullptr);
  EXPECT_EQ(field.control().FindLowestHealthEntity(healer, false), healer);
}

TEST(Targeting, RangeAndRandomPicks) {
  Field field;
  std::vector<EntityUnitLogicBase*> own;
  for (float x : {0.0f, 1.0f, 2.0f, 3.0f}) own.push_back(field.Own(x, 0));
  // Inside when size >= distance to the centre less the body radius (0.25).
  auto inRange = field.control().FindRangeEntity({0, 0}, 1.75f, true);
  EXPECT_EQ(inRange, (std::vector<EntityUnitLogicBase*>{own[0], own[1], own[2]}));
  EXPECT_TRUE(field.control().FindRangeEntity({0, 0}, 5, false).empty()) << "no enemy on the field";

  auto four = field.control().FindTenEntity(10);
  EXPECT_EQ(std::set<EntityUnitLogicBase*>(four.begin(), four.end()), std::set<EntityUnitLogicBase*>(own.begin(), own.end()));
  EXPECT_EQ(four.size(), 4u);
  EXPECT_EQ(field.control().FindTenEntity(2).size(), 2u);
  EXPECT_TRUE(field.control().FindTenEntity(0).empty());
}

TEST(Targeting, AreaDamageSparesTheCentreAndStopsOnceTheLevelChanges) {
  Field field;
  EntityUnitLogicBase* centre = field.Enemy(0, 0);
  EntityUnitLogicBase* a = field.Enemy(0.8f, 0);
  EntityUnitLogicBase* b = field.Enemy(-0.8f, 0);
  field.Enemy(5, 0);  // out of reach
  ASSERT_TRUE(centre && a && b);
  std::vector<int> hit;
  field.control().damageListener = [&](const EntityUnitLogicBase& target, const BIorF&, bool) { hit.push_back(target.Id()); };
  // Gap 0.3 plus the centre's own radius 0.25: within 0.6.
  field.control().ExplodeOnHit(false, centre, 0.6f, BIorF(1));
  EXPECT_EQ(hit, (std::vector<int>{a->Id(), b->Id()}));

  // A level reload during the loop ends it: nothing of the new level, nor anything left, is hit.
  hit.clear();
  field.control().damageListener = [&](const EntityUnitLogicBase& target, const BIorF&, bool) {
    hit.push_back(target.Id());
    if (hit.size() == 1) field.control().SetLevelInfo(Data::LevelType::MainLine, 1, 1, 1);
  };
  field.control().ExplodeOnHit(false, Platform::Vector2{0, 0}, 10, BIorF(1));
  EXPECT_EQ(hit.size(), 1u);
}

}  // namespace
}  // namespace Corvel
