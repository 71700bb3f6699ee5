// The attribute record: filled from Unit and Enemy rows, raised by effect layers in array order,
// one calculation rule, and the debug text.
#include <gtest/gtest.h>

#include "battle/control/BattlingUnit.h"
#include "data/modules/EnemyData.h"
#include "data/modules/UnitData.h"
#include "tests/data/modules/ContentTablesFixture.h"
#include "tests/support/PrintCaseName.h"

namespace Corvel {
namespace {

using Data::EffectEntry;
using Data::EffectLayer;
using Data::EnumEffectCalculateType;
using Data::EnumEffectType;
using Data::Testing::ParseRow;
using Calc = EnumEffectCalculateType;

// Unit row: Id 1, power 10, health 100, attack speed 1.2, move 2, rotate 180, range 1.5,
// projectile speed 8, area 0, character 1, entity 100001, projectile 200002, sounds 3/4, scale 1.
Data::UnitData UnitRow() {
  // Cells are matched to columns by position, so one inserted in the middle shifts the meaning of
  // those after it.
  return Data::UnitData(ParseRow<DRUnit>({"", "1", "Unit_1_Name", "Warrior", "Unit_1_Description", "icon", "0.3", "10",
                                          "100", "1.2", "2", "180", "1.5", "8", "0", "1", "100001", "200002", "3", "4",
                                          "1"}));
}

// isBoss is passed as cell text, so a test can also give a number other than 0 or 1.
Data::EnemyData EnemyRow(const std::string& isBoss) {
  return Data::EnemyData(ParseRow<DREnemy>({"", "9", isBoss, "Enemy_9_Name", "icon", "0.4", "7", "300", "0.5", "0",
                                            "1", "3", "6", "0", "1", "120001", "0", "5", "6", "1.5"}));
}

struct LayerCase {
  const char* name;
  // The layers are applied from front to back, and the same entries in another order can give
  // another result.
  std::vector<EffectLayer> layers;
  float attack;  // from base 10
};

class BattlingUnitLayers : public ::testing::TestWithParam<LayerCase> {};

// Starts from the row's attack of 10 for each case, applies the layers and compares the end value,
// with the health as a check that other attributes stay put.
TEST_P(BattlingUnitLayers, ComposeInArrayOrder) {
  BattlingUnit unit(UnitRow());
  std::vector<const EffectLayer*> pointers;
  // The loop variable must be a reference: the pointers lead into the parameter's own layers, and
  // pointers to copies would dangle after each turn.
  for (const EffectLayer& layer : GetParam().layers) pointers.push_back(&layer);
  unit.SetIncreaseData(pointers);
  EXPECT_FLOAT_EQ(unit.Attack, GetParam().attack);
  EXPECT_FLOAT_EQ(unit.MaxHealth, 100) << "layers without a MaxHealth entry leave it";
}

// Traced from 10: (10 + 5) x 2 = 30, but 10 x 2 + 5 = 25. The assignment of 4 throws away the
// earlier 15, and x 3 then gives 12. A calculation outside the enum gives 0 and does not keep the
// 10. The five layers run 11, 22, 23, 34.5, 37.95.
INSTANTIATE_TEST_SUITE_P(
    Cases, BattlingUnitLayers,
    ::testing::Values(
        LayerCase{"WorkshopAddThenCardMulti",
                  {{{EnumEffectType::Attack, {5, Calc::Add}}}, {{EnumEffectType::Attack, {2, Calc::Multi}}}}, 30},
        LayerCase{"CardMultiThenWorkshopAdd",
                  {{{EnumEffectType::Attack, {2, Calc::Multi}}}, {{EnumEffectType::Attack, {5, Calc::Add}}}}, 25},
        LayerCase{"LaterAssignmentDiscardsEarlierWork",
                  {{{EnumEffectType::Attack, {5, Calc::Add}}}, {{EnumEffectType::Attack, {4, Calc::Assignment}}},
                   {{EnumEffectType::Attack, {3, Calc::Multi}}}},
                  12},
        LayerCase{"ZeroMultiClears", {{{EnumEffectType::Attack, {0, Calc::Multi}}}}, 0},
        LayerCase{"ZeroAddKeeps", {{{EnumEffectType::Attack, {0, Calc::Add}}}}, 10},
        LayerCase{"UnknownCalculationGivesZero", {{{EnumEffectType::Attack, {7, static_cast<Calc>(9)}}}}, 0},
        LayerCase{"FiveLayersInOrder",
                  {{{EnumEffectType::Attack, {1, Calc::Add}}},
                   {{EnumEffectType::Attack, {2, Calc::Multi}}},
                   {{EnumEffectType::Attack, {1, Calc::Add}}},
                   {{EnumEffectType::Attack, {1.5f, Calc::Multi}}},
                   {{EnumEffectType::Attack, {1.1f, Calc::Multi}}}},
                  ((10 + 1) * 2 + 1) * 1.5f * 1.1f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BattlingUnit, MissingLayersAreSkippedAndOnlyRaisedAttributesChange) {
  // The layer also names RotateSpeed and CoinsPerKill, to show that an entry for an attribute that
  // is not raised is passed over without harm to the others.
  BattlingUnit unit(UnitRow());
  const EffectLayer workshop{{EnumEffectType::MaxHealth, {50, Calc::Add}}, {EnumEffectType::RotateSpeed, {9, Calc::Add}},
                             {EnumEffectType::CoinsPerKill, {3, Calc::Multi}}};
  const EffectLayer bless{{EnumEffectType::MaxHealth, {1.5f, Calc::Multi}}};
  // Research and in-battle upgrade layers absent, as for a unit with neither.
  unit.SetIncreaseData({&workshop, nullptr, nullptr, nullptr, &bless});
  // (100 + 50) x 1.5: the three null layers between workshop and bless neither stop the pass nor
  // change its order.
  EXPECT_FLOAT_EQ(unit.MaxHealth, 225);
  EXPECT_FLOAT_EQ(unit.RotateSpeed, 180) << "RotateSpeed is never raised";
  // Neither layer has an entry for the attack speed, so its base stays at the row's value.
  EXPECT_FLOAT_EQ(unit.BaseAttackSpeed, 1.2f);
}

TEST(BattlingUnit, WholeNumberAttributesAreTruncatedAfterTheirCalculation) {
  struct Case {
    EffectEntry entry;
    int count;
  };
  // From a base of 2: 2 x 1.5 = 3, 2.5 becomes 2, 2.9 becomes 2 without rounding up, and 1.5
  // becomes 1. Truncating the entry before the calculation would give 2 in the first and the last
  // case, so these two pin the order.
  for (const Case& c : {Case{{1.5f, Calc::Multi}, 3}, Case{{0.5f, Calc::Add}, 2}, Case{{0.9f, Calc::Add}, 2},
                        Case{{-0.5f, Calc::Add}, 1}}) {
    BattlingUnit unit(UnitRow());
    // Both counts are set by hand, so that the expected numbers start from 2.
    unit.RicochetCount = 2;
    unit.MultishotCount = 2;
    const EffectLayer layer{{EnumEffectType::RicochetCount, c.entry}, {EnumEffectType::MultishotCount, c.entry}};
    unit.SetIncreaseData({&layer});
    EXPECT_EQ(unit.RicochetCount, c.count) << c.entry.value;
    EXPECT_EQ(unit.MultishotCount, c.count) << c.entry.value;
  }
}

TEST(BattlingUnit, RowsFillTheirColumnsAndTheDefaults) {
  BattlingUnit own(UnitRow());
  EXPECT_EQ(own.UnitId, 1);
  EXPECT_FLOAT_EQ(own.AttackSpeed, 1.2f);
  EXPECT_FLOAT_EQ(own.AttackRange, 1.5f);
  EXPECT_FLOAT_EQ(own.ProjectileSpeed, 8);
  EXPECT_EQ(own.EntityId, 100001);
  EXPECT_EQ(own.BallisticEntityId, 200002);
  // The own row has no column for these two factors; they start at a neutral 1, not at 0, which
  // would wipe out a product.
  EXPECT_FLOAT_EQ(own.CriticalFactor, 1);
  EXPECT_FLOAT_EQ(own.KnockbackForce, 1);
  EXPECT_FALSE(own.IsBoss);

  BattlingUnit boss(EnemyRow("1"));
  EXPECT_TRUE(boss.IsBoss);
  EXPECT_FLOAT_EQ(boss.BombArea, 0);
  EXPECT_FLOAT_EQ(boss.CriticalFactor, 1);
  EXPECT_FLOAT_EQ(boss.Scale, 1.5f);
  EXPECT_FALSE(BattlingUnit(EnemyRow("2")).IsBoss) << "a boss is a row whose IsBoss is exactly 1";
}

TEST(BattlingUnit, CalculateValueAndTheUpgradeTable) {
  EXPECT_FLOAT_EQ(BattlingUnit::CalculateValue(4, {3, Calc::Add}), 7);
  EXPECT_FLOAT_EQ(BattlingUnit::CalculateValue(4, {3, Calc::Multi}), 12);
  EXPECT_FLOAT_EQ(BattlingUnit::CalculateValue(4, {3, Calc::Assignment}), 3);
  // Calculation 0 is not a known one and gives 0, neither the base of 4 nor the entry's 3.
  EXPECT_FLOAT_EQ(BattlingUnit::CalculateValue(4, {3, static_cast<Calc>(0)}), 0);
  const auto& table = BattlingUnit::attrUpgradeType2EffectType();
  // The Unit type has no effect of its own in the table, so at() would throw for it; callers have
  // to look it up with find or count.
  EXPECT_EQ(table.size(), 3u);
  EXPECT_EQ(table.count(AttrUpgradeType::Unit), 0u);
  EXPECT_EQ(table.at(AttrUpgradeType::AtkSpeed), EnumEffectType::AttackSpeed);
}

// Pins the text's layout, so an attribute added to ToString or moved in it needs new numbers here.
TEST(BattlingUnit, DebugTextListsItsAttributesInSixBlocks) {
  BattlingUnit unit(UnitRow());
  unit.CriticalChance = 12.5f;
  // The last line ends in a newline too, so the count of newlines equals the count of lines.
  const std::string text = unit.ToString();
  // The six blocks hold 32 lines (8, 4, 4, 4, 6, 6).
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 32);
  EXPECT_TRUE(text.starts_with("UnitId:1\nAttack:10\nMaxHealth:100\nMoveSpeed:2\nAttackSpeed:1.2\nAttackRange:1.5\n"))
      << text;
  EXPECT_NE(text.find("CriticalChance:12.5\nCriticalFactor:1\n"), std::string::npos);
  EXPECT_TRUE(text.ends_with("TeamHealCD:0\nTeamHealPower:0\n"));
  // The rotate speed is 180 in this row, yet it is left out of the text.
  EXPECT_EQ(text.find("RotateSpeed"), std::string::npos);
}

}  // namespace
}  // namespace Corvel
