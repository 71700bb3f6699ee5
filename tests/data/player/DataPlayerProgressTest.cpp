/*
 * Checks how DataPlayer turns stored progress into effect layers, and how workshop and research
 * progress is filled and raised. The layer tests start the rig up, adjust the record, build the
 * layer, and compare the whole record before and after, because building must only read. A level,
 * card or research that the tables or the record cannot resolve is expected to be skipped with an
 * error while the rest is still built. The filling tests leave out StartUp, so that they see what
 * the Init methods do to a record they prepared themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "data/modules/DataLevel.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "tests/data/player/ProgressTestRig.h"
#include "tests/support/PrintCaseName.h"
#include "tests/data/player/RecordComparison.h"

namespace Corvel::Data {
namespace {

using ::Corvel::Testing::PrintTo;

using Platform::LogCapture;
using Platform::LogLevel;
using Testing::ProgressTestRig;
using Testing::RecordComparison;
using E = EnumEffectType;
using Calc = EnumEffectCalculateType;

struct ExpectedEntry {
  EnumEffectType type;
  float value;
  Calc calculation;
};

// Checks only the entries listed, so callers compare the layer's size separately to catch extra
// ones. The ASSERT leaves just this helper: after a missing entry the calling test goes on with
// its remaining checks.
void ExpectEntries(const EffectLayer& layer, const std::vector<ExpectedEntry>& expected) {
  for (const ExpectedEntry& e : expected) {
    auto it = layer.find(e.type);
    ASSERT_NE(it, layer.end()) << "no entry for effect type " << static_cast<int>(e.type);
    EXPECT_FLOAT_EQ(it->second.value, e.value) << "effect type " << static_cast<int>(e.type);
    EXPECT_EQ(it->second.calculation, e.calculation) << "effect type " << static_cast<int>(e.type);
  }
}

// An equipped card needs both halves: the slot says which card is active, and the collection holds
// the level its value is worked out from. Slot 0 is overwritten.
void Equip(UserData& d, EnumCard card, int level) {
  d.CollectedCardSkills[static_cast<int>(card)] = {false, level, 0};
  d.cardSkillSlots[0] = CardSkillSlot(SkillSlotState::Equipped, card);
}

// Fixture figures: Workshop rows 1 (Power, Multi), 5 (MoveSpeed, Add), 13 (Health, Multi) and
// 20 (CashPerKill, Add) share the curve 1 + 0.5 (level + 1)^2 up to level 40, then
// 3 + 0.25 (level + 1). Card 1 (Power, Multi): 5 + 2 (level - 1), max 10; card 17 (DeathRay,
// Add): 1 + 0.5 (level - 1). Bless multiples of levels 1, 2, 3, 5: attack 1.1 1.2 1.3 1.5,
// income 1.3 1.6 1.9 2.5; "bless_time" 100 s.
struct LayerCase {
  const char* name;
  std::function<void(ProgressTestRig&)> setup;
  std::function<EffectLayer(DataPlayer&)> build;
  // Counts entries with value 0 as well, so it can be far larger than the list below.
  std::size_t size;
  std::vector<ExpectedEntry> entries;
  const char* error = nullptr;
};

EffectLayer Workshop(DataPlayer& p) { return p.GetEffectsFromWorkshop(); }
EffectLayer Card(DataPlayer& p) { return p.GetEffectsFromCard(); }
EffectLayer Bless(DataPlayer& p) { return p.GetEffectsFromBless(); }
void Nothing(ProgressTestRig&) {}

// Moves the activation into the past instead of advancing the clock. The lambda copies its
// arguments because it runs long after this function has returned.
std::function<void(ProgressTestRig&)> BlessActivated(EnumBlessType type, int level, int secondsAgo) {
  return [=](ProgressTestRig& rig) {
    PlayerBlessData& bless = rig.record().blessDic[type];
    bless.blessLevel = level;
    bless.lastActiveTime = rig.NowSeconds() - secondsAgo;
  };
}

class EffectLayerTest : public ::testing::TestWithParam<LayerCase> {};

TEST_P(EffectLayerTest, BuildsLayerFromRecordWithoutChangingIt) {
  const LayerCase& c = GetParam();
  ProgressTestRig rig;
  rig.StartUp();
  c.setup(rig);
  // Taken after StartUp and the row's setup, both of which write to the record, so any difference
  // found later comes from building the layer.
  const UserData before = rig.record();
  LogCapture log;

  const EffectLayer layer = c.build(*rig.player);

  EXPECT_EQ(layer.size(), c.size);
  ExpectEntries(layer, c.entries);
  if (c.error != nullptr)
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << "missing error: " << c.error;
  else
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(RecordComparison::FirstDifference(before, rig.record()), "");
}

// Workshop and card layers have a fixed size: effects that nothing provides are present as 0 with
// Add, and skipping a bad id does not shrink the layer. A bless layer holds only what is running,
// so it can be empty. At workshop level 0 the curve gives 1 + 0.5 * 1 = 1.5. A bless contributes 1
// plus its table multiple, so attack level 2 gives 1 + 1.2 = 2.2.
const LayerCase LayerCases[] = {
    {"WorkshopNewPlayer", Nothing, Workshop, 26,
     {{E::Attack, 1.5f, Calc::Multi},
      {E::MaxHealth, 1.5f, Calc::Multi},
      {E::MoveSpeed, 1.5f, Calc::Add},
      {E::CashPerKill, 1.5f, Calc::Add},
      {E::AttackSpeed, 0.0f, Calc::Add},
      {E::InterestPerLevel, 0.0f, Calc::Add}}},
    {"WorkshopLevelsOnBothCurves",
     [](ProgressTestRig& rig) {
       // One level on each side of the switch at 40: level 3 gives 1 + 0.5 * 16 = 9, and level 50
       // gives 3 + 0.25 * 51 = 15.75.
       rig.record().workshopAttributeLevel[1] = 3;
       rig.record().workshopAttributeLevel[5] = 50;
     },
     Workshop, 26, {{E::Attack, 9.0f, Calc::Multi}, {E::MoveSpeed, 15.75f, Calc::Add}}},
    {"WorkshopIdWithoutRowIsSkipped", [](ProgressTestRig& rig) { rig.record().workshopAttributeLevel[99] = 2; },
     Workshop, 26, {{E::Attack, 1.5f, Calc::Multi}}, "workshop upgrade 99 has no Workshop row"},
    {"CardNoneEquipped", Nothing, Card, 20,
     {{E::Attack, 0.0f, Calc::Add}, {E::DeathRay, 0.0f, Calc::Add}, {E::MaxUnit, 0.0f, Calc::Add}}},
    {"CardEquippedAtLevel3", [](ProgressTestRig& rig) { Equip(rig.record(), EnumCard::Power, 3); }, Card, 20,
     {{E::Attack, 9.0f, Calc::Multi}, {E::DeathRay, 0.0f, Calc::Add}}},
    {"CardDeathRayInSecondSlot",
     [](ProgressTestRig& rig) {
       // Uses the second slot to show that slots after the first are read as well. Level 2 gives 1
       // + 0.5 * 1 = 1.5.
       rig.record().CollectedCardSkills[17] = {false, 2, 0};
       rig.record().cardSkillSlots[1] = CardSkillSlot(SkillSlotState::Equipped, EnumCard::DeathRay);
     },
     Card, 20, {{E::DeathRay, 1.5f, Calc::Add}, {E::Attack, 0.0f, Calc::Add}}},
    {"CardInFreeSlotDoesNotCount",
     [](ProgressTestRig& rig) {
       Equip(rig.record(), EnumCard::Power, 3);
       // The card stays in the slot and only the state changes, which proves that the state
       // decides whether it counts.
       rig.record().cardSkillSlots[0].skillSlotState = SkillSlotState::Free;
     },
     Card, 20, {{E::Attack, 0.0f, Calc::Add}}},
    {"CardEquippedButNotCollectedIsSkipped",
     [](ProgressTestRig& rig) {
       Equip(rig.record(), EnumCard::Power, 3);
       // Leaves the slot pointing at a card that has no level any more.
       rig.record().CollectedCardSkills.erase(1);
     },
     Card, 20, {{E::Attack, 0.0f, Calc::Add}}, "equipped card 1 is not in the collection"},
    {"CardEquippedWithoutRowIsSkipped", [](ProgressTestRig& rig) { Equip(rig.record(), EnumCard::Health, 2); }, Card,
     20, {{E::MaxHealth, 0.0f, Calc::Add}}, "equipped card 3 has no Card row"},
    {"BlessNoneRunning", Nothing, Bless, 0, {}},
    {"BlessRunningAtLevel2", BlessActivated(EnumBlessType::Attack, 2, 0), Bless, 1, {{E::Attack, 2.2f, Calc::Multi}}},
    {"BlessRunningAtItsLastSecond", BlessActivated(EnumBlessType::Income, 1, 100), Bless, 1,
     {{E::AllCoin, 2.3f, Calc::Multi}}},
    {"BlessExpired", BlessActivated(EnumBlessType::Health, 1, 101), Bless, 0, {}},
    {"BlessLevelWithoutRowIsSkipped", BlessActivated(EnumBlessType::Attack, 4, 10), Bless, 0, {},
     "bless 1 level 4 has no Bless row"},
};

INSTANTIATE_TEST_SUITE_P(PlayerProgress, EffectLayerTest, ::testing::ValuesIn(LayerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Research: row 101 (unit 1, Attack, Multi): 1.1 + 0.1 (level - 1); row 403 (unit 4,
// ResearchPoisonCD, Add): 8 - 0.5 (level - 1).
struct ResearchCase {
  const char* name;
  std::function<void(UserData&)> setup;
  // Listed in the order in which the layers must come out, not only by content.
  std::vector<std::pair<int, std::vector<ExpectedEntry>>> units;
  const char* error = nullptr;
};

class ResearchLayerTest : public ::testing::TestWithParam<ResearchCase> {};

// Unit ids are collected in iteration order on both sides, so a wrong order fails just like a
// missing or extra unit.
TEST_P(ResearchLayerTest, BuildsOneLayerPerUnitWithUnlockedResearch) {
  const ResearchCase& c = GetParam();
  ProgressTestRig rig;
  rig.StartUp();
  c.setup(rig.record());
  const UserData before = rig.record();
  LogCapture log;

  const auto layers = rig.player->GetEffectsFromResearch();

  std::vector<int> unitIds;
  for (const auto& [unitId, layer] : layers) unitIds.push_back(unitId);
  std::vector<int> expectedIds;
  for (const auto& [unitId, entries] : c.units) expectedIds.push_back(unitId);
  EXPECT_EQ(unitIds, expectedIds);
  for (const auto& [unitId, entries] : c.units) {
    // A missing unit was already reported by the id comparison. Without this skip, at() would
    // throw and end the test before the log and record checks.
    if (!layers.contains(unitId)) continue;
    EXPECT_EQ(layers.at(unitId).size(), entries.size()) << "unit " << unitId;
    ExpectEntries(layers.at(unitId), entries);
  }
  if (c.error != nullptr)
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << "missing error: " << c.error;
  else
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(RecordComparison::FirstDifference(before, rig.record()), "");
}

// Research counts only when its flag is true and a level is stored. The rows below take away one
// or the other to show what each is for.
void Unlock(UserData& d, int unitId, int researchId, int level) {
  d.unitUpgradeDic[unitId][researchId] = true;
  d.unitLevelDic[researchId] = level;
}

// Row 101 at level 3 gives 1.1 + 0.1 * 2 = 1.3, and row 403 at level 2 gives 8 - 0.5 = 7.5.
// Research unlocked at level 0 still produces an entry, with value 0 and the row's own
// calculation. A unit left without any usable research gets no layer at all.
const ResearchCase ResearchCases[] = {
    {"NothingUnlocked", [](UserData&) {}, {}},
    {"UnlockedAtLevel0IsZero", [](UserData& d) { Unlock(d, 1, 101, 0); }, {{1, {{E::Attack, 0.0f, Calc::Multi}}}}},
    {"UnlockedAtLevel3", [](UserData& d) { Unlock(d, 1, 101, 3); }, {{1, {{E::Attack, 1.3f, Calc::Multi}}}}},
    {"TwoUnitsInResearchRowOrder",
     [](UserData& d) {
       // The record knows unit 4 first; the table names unit 1 first.
       d.unitUpgradeDic.clear();
       // The map keeps insertion order, so it is cleared and refilled with unit 4 in front. The
       // expected result then has unit 1 first only if the order is taken from the table.
       d.unitUpgradeDic[4][403] = false;
       d.unitUpgradeDic[1][101] = false;
       Unlock(d, 4, 403, 2);
       Unlock(d, 1, 101, 1);
     },
     {{1, {{E::Attack, 1.1f, Calc::Multi}}}, {4, {{E::ResearchPoisonCD, 7.5f, Calc::Add}}}}},
    {"LockedResearchDoesNotCount",
     [](UserData& d) {
       Unlock(d, 1, 101, 5);
       // The stored level 5 remains, so only the flag can keep this research out.
       d.unitUpgradeDic[1][101] = false;
     },
     {}},
    {"UnlockedWithoutLevelIsSkipped", [](UserData& d) { d.unitUpgradeDic[1][101] = true; }, {},
     "unlocked research 101 has no level"},
    {"UnitWithoutResearchMapIsSkipped",
     [](UserData& d) {
       Unlock(d, 1, 101, 2);
       // Losing the map of one unit must not cost the others theirs: unit 1 still gets 1.1 + 0.1 *
       // 1 = 1.2.
       d.unitUpgradeDic.erase(4);
     },
     {{1, {{E::Attack, 1.2f, Calc::Multi}}}}, "unit 4 has no research map"},
    {"ResearchWithoutRowIsSkipped", [](UserData& d) { Unlock(d, 1, 102, 2); }, {},
     "research 102 has no Research row"},
};

INSTANTIATE_TEST_SUITE_P(PlayerProgress, ResearchLayerTest, ::testing::ValuesIn(ResearchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Level 0 is a case of its own that gives 0, since the formula starts at level 1. Row 403 falls
// with the level: 8 - 0.5 * 4 = 6 at level 5.
TEST(ResearchValueTest, GrowsFromBaseWithoutMaxLevelAndGuardsUnknownRows) {
  ProgressTestRig rig;
  const DataLevel* dataLevel = &rig.Get<DataLevel>();
  LogCapture log;
  EXPECT_EQ(rig.player->GetUnitAttrBounds(101, 0, dataLevel), 0.0f);
  EXPECT_FLOAT_EQ(rig.player->GetUnitAttrBounds(101, 1, dataLevel), 1.1f);
  EXPECT_FLOAT_EQ(rig.player->GetUnitAttrBounds(403, 5, dataLevel), 6.0f);
  EXPECT_FLOAT_EQ(rig.player->GetUnitAttrBounds(101, 21, dataLevel), 3.1f);  // past MaxLevel 10
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  // An unknown row and a null table both return 0 and log one error each, which makes the total of
  // 2 at the end.
  EXPECT_EQ(rig.player->GetUnitAttrBounds(999, 2, dataLevel), 0.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "research 999 has no Research row"));
  EXPECT_EQ(rig.player->GetUnitAttrBounds(101, 2, nullptr), 0.0f);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// The same figures as in the research layers, but keyed by EnumResearch within each unit. At level
// 1 the value is the row's base, 8. Unit 1 is missing because StartUp leaves its research locked.
TEST(ResearchValueTest, UnitUpgradeBoundsKeepTheRowCalculation) {
  ProgressTestRig rig;
  rig.StartUp();
  Unlock(rig.record(), 4, 403, 1);
  const auto units = rig.player->GetUnitUpgradeAttrBounds();
  ASSERT_TRUE(units.contains(4));
  ASSERT_TRUE(units.at(4).contains(EnumResearch::WizardPoison));
  EXPECT_EQ(units.at(4).at(EnumResearch::WizardPoison), (EffectEntry{8.0f, Calc::Add}));
  EXPECT_FALSE(units.contains(1));
}

// Copies a map into a vector in its iteration order, so that comparing two of them checks the
// order along with keys and values.
template <typename Map>
auto Entries(const Map& map) {
  std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> entries(map.begin(), map.end());
  return entries;
}

// The expected lists follow the table rows, which is why group 3 stands before group 1. Every
// upgrade starts at level 0.
TEST(WorkshopProgressTest, InitFillsNewRecordInRowOrderAndUnlocksFreeFirstGroups) {
  ProgressTestRig rig;
  rig.player->InitWorkshop();
  EXPECT_EQ(Entries(rig.record().workshopAttributeLevel),
            (std::vector<std::pair<int, int>>{{1, 0}, {5, 0}, {13, 0}, {20, 0}}));
  // Group 2 needs group 1 and costs 500; the others need none and cost nothing.
  EXPECT_EQ(Entries(rig.record().workshopGroups),
            (std::vector<std::pair<int, bool>>{{3, true}, {1, true}, {2, false}, {4, true}}));
}

// One entry is enough for a map to count as filled: the missing upgrades 5, 13 and 20 are not
// added, nor are the other groups. InitUnitUpgrade works differently and adds what is missing.
TEST(WorkshopProgressTest, InitLeavesFilledMapsAlone) {
  ProgressTestRig rig;
  rig.record().workshopAttributeLevel[1] = 4;
  rig.record().workshopGroups[2] = true;
  rig.player->InitWorkshop();
  EXPECT_EQ(Entries(rig.record().workshopAttributeLevel), (std::vector<std::pair<int, int>>{{1, 4}}));
  EXPECT_EQ(Entries(rig.record().workshopGroups), (std::vector<std::pair<int, bool>>{{2, true}}));
}

TEST(WorkshopProgressTest, UpgradeRaisesOneLevelAndRefusesUnknownIds) {
  ProgressTestRig rig;
  rig.StartUp();
  LogCapture log;
  rig.player->UpgradeWorkshop(13);
  rig.player->UpgradeWorkshop(13);
  EXPECT_EQ(rig.record().workshopAttributeLevel.at(13), 2);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  // An id that the record does not hold must not slip in as a new entry, hence the checks on both
  // the key and the size of 4.
  rig.player->UpgradeWorkshop(99);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "workshop upgrade 99 is not in the record"));
  EXPECT_FALSE(rig.record().workshopAttributeLevel.contains(99));
  EXPECT_EQ(rig.record().workshopAttributeLevel.size(), 4u);
}

// Group 2 is in the record and changes from false to true in its place. Group 4 was erased first,
// so unlocking adds it again at the end. Group 77 has no table row, so it is refused and leaves no
// entry.
TEST(WorkshopProgressTest, UnlockGroupAddsTableGroupsTheRecordLacksButNoUnknownOnes) {
  ProgressTestRig rig;
  rig.StartUp();
  rig.record().workshopGroups.erase(4);
  LogCapture log;
  rig.player->UnlockWorkshopGroup(2);
  rig.player->UnlockWorkshopGroup(4);
  EXPECT_EQ(Entries(rig.record().workshopGroups),
            (std::vector<std::pair<int, bool>>{{3, true}, {1, true}, {2, true}, {4, true}}));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  rig.player->UnlockWorkshopGroup(77);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "workshop group 77 has no WorkshopGroup row"));
  EXPECT_FALSE(rig.record().workshopGroups.contains(77));
}

// Merges the table into the record without resetting anything. Research 101 stays unlocked, the
// hand-made unit 9 is kept, and only unit 4 is added, with its research locked. That makes three
// units in all.
TEST(ResearchProgressTest, InitUnitUpgradeAddsLockedResearchAndKeepsKnownOnes) {
  ProgressTestRig rig;
  rig.record().unitUpgradeDic[1][101] = true;
  rig.record().unitUpgradeDic[9][901] = true;
  rig.player->InitUnitUpgrade();
  const auto& units = rig.record().unitUpgradeDic;
  ASSERT_EQ(units.size(), 3u);
  EXPECT_EQ(Entries(units.at(1)), (std::vector<std::pair<int, bool>>{{101, true}}));
  EXPECT_EQ(Entries(units.at(9)), (std::vector<std::pair<int, bool>>{{901, true}}));
  EXPECT_EQ(Entries(units.at(4)), (std::vector<std::pair<int, bool>>{{403, false}}));
}

}  // namespace
}  // namespace Corvel::Data
