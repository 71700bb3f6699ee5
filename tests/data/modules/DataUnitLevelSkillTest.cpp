// Units, enemies, levels, episodes, research and boss skills: records, lookups, the parsed
// level grid and the static research-to-effect map.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "data/modules/DataLevel.h"
#include "data/modules/DataSkill.h"
#include "data/modules/DataUnit.h"
#include "platform/core/Log.h"
#include "tests/data/modules/ContentTablesFixture.h"

namespace Corvel::Data {
namespace {

using Testing::Columns;
using Testing::ContentDataTest;
using Testing::ParseRow;

// Names are looked up at the moment of the call, so a record pointer held across a text change
// shows the new text without being fetched again.
TEST_F(ContentDataTest, UnitAndEnemyRecordsReadTheirRowsAndLocalizeOnEveryRead) {
  Boot();
  rig.localization->AddRawString("Unit_1_Name", "Warrior");
  const UnitData* warrior = Get<DataUnit>().GetUnitData(1);
  ASSERT_NE(warrior, nullptr);
  EXPECT_EQ(warrior->Name(), "Warrior");
  // The old text is removed before the new one goes in under the same key, so the next read can
  // only succeed with the new text.
  rig.localization->RemoveRawString("Unit_1_Name");
  rig.localization->AddRawString("Unit_1_Name", "Krieger");
  // Same pointer as before: a name stored in the record at load would still be "Warrior".
  EXPECT_EQ(warrior->Name(), "Krieger");
  EXPECT_EQ(warrior->Icon(), "icon_warrior");
  EXPECT_FLOAT_EQ(warrior->BasePower(), 10);
  EXPECT_EQ(warrior->ProjectileSpeed(), 8);
  EXPECT_EQ(warrior->EntityId(), 100001);
  EXPECT_EQ(warrior->HitSoundID(), 4);
  EXPECT_FLOAT_EQ(warrior->Scale(), 1);

  const EnemyData* dragon = Get<DataUnit>().GetEnemyData(50);
  ASSERT_NE(dragon, nullptr);
  EXPECT_EQ(dragon->IsBoss(), 1);
  EXPECT_EQ(dragon->Icon(), "icon_dragon");
  EXPECT_FLOAT_EQ(dragon->BasePower(), 40);
  EXPECT_FLOAT_EQ(dragon->Radius(), 0.3f);

  EXPECT_EQ(Get<DataUnit>().GetUnitData(3), nullptr);
  // Units and enemies have separate ids: 1 is a unit, but there is no enemy 1.
  EXPECT_EQ(Get<DataUnit>().GetEnemyData(1), nullptr);
  EXPECT_EQ(Get<DataUnit>().GetAllUnitData().size(), 2u);
}

// Ids 100, 50, 75 are sorted neither up nor down, so only table order can produce this list.
TEST_F(ContentDataTest, AllEnemiesComeInRowOrder) {
  Boot();
  std::vector<int> ids;
  for (const EnemyData* enemy : Get<DataUnit>().GetAllEnemyData()) ids.push_back(enemy->Id());
  EXPECT_EQ(ids, (std::vector<int>{100, 50, 75}));
}

// The expected rows fit (episode - 1) % 10 + 1 with the remainder truncated toward zero: 25 gives
// 24 % 10 + 1 = 5, and 20 gives 10. For 0 the result is 0, which has no row, while -9 gives -10 %
// 10 + 1 = 1 and so lands on row 1. The smallest int is included because subtracting 1 from it
// would overflow; it must give no episode.
TEST_F(ContentDataTest, EpisodesWrapOntoTheTenEpisodeRows) {
  Boot();
  const struct {
    int episode;
    int row;  // 0: none
  } cases[] = {{1, 1}, {10, 10}, {11, 1}, {20, 10}, {25, 5}, {0, 0}, {-1, 0}, {-9, 1}, {-10, 0},
               {std::numeric_limits<int>::min(), 0}};
  for (const auto& c : cases) {
    const LevelEpisodeData* episode = Get<DataLevel>().GetEpisodeData(c.episode);
    if (c.row == 0) {
      EXPECT_EQ(episode, nullptr) << c.episode;
    } else {
      // ASSERT leaves the whole test at the first null, so the dereference on the next line is not
      // reached and later cases do not run.
      ASSERT_NE(episode, nullptr) << c.episode;
      EXPECT_EQ(episode->Id(), c.row) << c.episode;
    }
  }
  // Episode 11 reads row 1, so its map and brick sprites are those of episode 1.
  const LevelEpisodeData* eleven = Get<DataLevel>().GetEpisodeData(11);
  EXPECT_EQ(eleven->Map(), "map1");
  EXPECT_EQ(eleven->BrickSprite(), "brick1");
  EXPECT_EQ(eleven->BigBrickSprite(), "bigbrick1");
  EXPECT_THAT(eleven->EnermyIds(), testing::ElementsAre(101, 75));
}

// The rows are 1, 7, 2: the highest id is 7, the count is 3 and the last row is 2, so these three
// ways of finding a maximum cannot be confused. Ids may have gaps, so a level below MaxLevel, such
// as 3, can still be null.
TEST_F(ContentDataTest, MaxLevelIsTheHighestLevelIdNotTheRowCount) {
  Boot();
  EXPECT_EQ(Get<DataLevel>().MaxLevel, 7);
  EXPECT_EQ(Get<DataLevel>().GetAllLevelData().size(), 3u);
  EXPECT_EQ(Get<DataLevel>().GetLevelData(3), nullptr);
  std::vector<int> ids;
  for (const LevelData* level : Get<DataLevel>().GetAllLevelData()) ids.push_back(level->Id());
  EXPECT_EQ(ids, (std::vector<int>{1, 7, 2}));
}

// The first argument picks the row and the second is the tier. Dungeon row 5 at tier 3 pays 3 x 7
// = 21 gems and 3 x 4 = 12 red bottles; boss row 2 at tier 4 pays 4 x 9 = 36 and 4 x 6 = 24.
TEST_F(ContentDataTest, DungeonAndBossRewardsAreTierTimesTheRowAndZeroForAMissingRow) {
  Boot();
  EXPECT_EQ(DungeonEventData::DungeonRewardGem(5, 3), 21);
  EXPECT_EQ(DungeonEventData::DungeonRewardRedBottle(5, 3), 12);
  EXPECT_EQ(BossEventData::BossRewardGem(2, 4), 36);
  EXPECT_EQ(BossEventData::BossRewardRedBottle(2, 4), 24);

  const DungeonEventData* five = Get<DataLevel>().GetDungeonEventData(5);
  ASSERT_NE(five, nullptr);
  EXPECT_EQ(five->EnemyCount(), 12);
  EXPECT_THAT(five->EnemyIds(), testing::ElementsAre(100001, 100002));

  // For a missing row the functions return 0 and log an error naming the table and id, so a caller
  // that ignores the log simply sees no reward.
  Platform::LogCapture log;
  EXPECT_EQ(DungeonEventData::DungeonRewardGem(9, 3), 0);
  EXPECT_EQ(BossEventData::BossRewardRedBottle(3, 1), 0);
  EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "no DungeonEvent row 9"));
  EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "no BossEvent row 3"));
}

// These functions are static and find the level module themselves. Without one they must return 0
// and not dereference null; the error has the same wording as for a missing row.
TEST(ContentRecords, RewardFunctionsWithoutALevelModulePayNothing) {
  Platform::LogCapture log;
  EXPECT_EQ(DungeonEventData::DungeonRewardGem(1, 1), 0);
  EXPECT_EQ(BossEventData::BossRewardGem(1, 1), 0);
  EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "no BossEvent row 1"));
}

TEST_F(ContentDataTest, ResearchRecordsReadTheirRows) {
  Boot();
  rig.localization->AddRawString("Research_403_T", "Poison");
  const ResearchData* poison = Get<DataLevel>().GetResearchData(403);
  ASSERT_NE(poison, nullptr);
  EXPECT_EQ(poison->UnitId(), 4);
  EXPECT_EQ(poison->Title(), "Poison");
  EXPECT_EQ(poison->Icon(), "r403");
  EXPECT_FLOAT_EQ(poison->Base(), 8);
  // A growth rate may be negative, so code using it must not assume that values rise with level.
  EXPECT_FLOAT_EQ(poison->GrowthRate(), -0.5f);
  EXPECT_EQ(poison->MaxLevel(), 5);
  EXPECT_EQ(poison->CalcuType(), 1);
  EXPECT_EQ(Get<DataLevel>().GetAllResearchData().size(), 2u);
  EXPECT_EQ(Get<DataLevel>().GetResearchData(404), nullptr);
}

// The map is static and needs no loaded tables, which is why this test runs without Boot. None
// must stay out of it.
TEST(ContentRecords, ResearchFeedsItsEffectTypesOnlyThroughTheStaticMap) {
  const auto& map = DataLevel::Research2EffectType();
  EXPECT_EQ(map.size(), 25u);
  EXPECT_EQ(map.count(EnumResearch::None), 0u);
  const std::pair<EnumResearch, EnumEffectType> cases[] = {
      {EnumResearch::WizardPoison, EnumEffectType::ResearchPoisonCD},
      {EnumResearch::WizardPoisionPower, EnumEffectType::ResearchPoisonDamage},
      {EnumResearch::WarriorUnlimitedShield, EnumEffectType::ResearchShieldRate},
      {EnumResearch::ArcherProgrammedTimeBomb, EnumEffectType::ResearchBombDamage},
      {EnumResearch::BladeStunDuration, EnumEffectType::ResearchStunDuration},
      {EnumResearch::WizardStun, EnumEffectType::ResearchStunCD},
      {EnumResearch::HealerTeamHealPower, EnumEffectType::ResearchTeamHealPower},
      {EnumResearch::BladeSplashDamage, EnumEffectType::SplashDamage},
      {EnumResearch::HealerHealth, EnumEffectType::MaxHealth},
      {EnumResearch::WizardPower, EnumEffectType::Attack},
  };
  for (const auto& [research, effect] : cases) {
    // Checked before at() so that a missing entry is reported with the enum's number.
    ASSERT_EQ(map.count(research), 1u) << static_cast<int>(research);
    EXPECT_EQ(map.at(research), effect) << static_cast<int>(research);
  }
  // Every unit has a power and a health upgrade, all feeding the same two effects.
  int attack = 0, health = 0;
  for (const auto& [research, effect] : map) {
    // Each comparison adds 0 or 1, so the two totals count how many upgrades feed each effect.
    attack += effect == EnumEffectType::Attack;
    health += effect == EnumEffectType::MaxHealth;
  }
  EXPECT_EQ(attack, 5);
  EXPECT_EQ(health, 5);
}

// Cells are split at "|" and their three whole numbers at "_". Parts after the third are ignored
// and negative numbers are accepted. Each bad cell is dropped with one error while its neighbours
// stay: "1_1_1|bad|2_x_3|4_4_2" keeps two cells and logs two errors. An empty text, or the nothing
// after a trailing "|", counts as one bad cell.
TEST(ContentRecords, GridParsesCellsAndLeavesOutMalformedOnes) {
  const struct {
    const char* text;
    std::vector<GridCell> cells;
    int errors;
  } cases[] = {
      {"1_2_1|3_4_3", {{1, 2, 1}, {3, 4, 3}}, 0},
      {"5_6_2", {{5, 6, 2}}, 0},
      {"-1_0_3_9", {{-1, 0, 3}}, 0},
      {"1_1_1|bad|2_x_3|4_4_2", {{1, 1, 1}, {4, 4, 2}}, 2},
      {"1_2", {}, 1},
      {"", {}, 1},
      {"1_2_1|", {{1, 2, 1}}, 1},
  };
  for (const auto& c : cases) {
    LevelData level(ParseRow<DRLevel>({"", "4", c.text}));
    // Created after the level and before Grid(), so the count covers reading the grid and not
    // building the record.
    Platform::LogCapture log;
    EXPECT_EQ(level.Grid(), c.cells) << c.text;
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), c.errors) << c.text;
    if (c.errors > 0) {
      EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Level 4: grid cell")) << c.text;
    }
  }
}

TEST(ContentRecords, GridIsANewListOnEveryRead) {
  LevelData level(ParseRow<DRLevel>({"", "1", "1_2_1"}));
  auto first = level.Grid();
  // Emptying the returned list must leave the level's grid as it was.
  first.clear();
  EXPECT_EQ(level.Grid().size(), 1u);
}

// Table times are divided by 1000 and cut toward zero, not rounded: 1999 gives 1 and 999 gives 0.
// For -1500 the result is -1, where rounding down would give -2.
TEST(ContentRecords, SkillTimesAreWholeSecondsTruncated) {
  const struct {
    int interval, buffTime;
    int intervalSeconds, buffSeconds;
  } cases[] = {{2500, 1500, 2, 1}, {999, 0, 0, 0}, {1000, 1999, 1, 1}, {-1500, 60000, -1, 60}};
  for (const auto& c : cases) {
    // Rows are parsed from text columns, so the numbers are turned into strings first.
    SkillData skill(ParseRow<DRSkill>(
        {"", "1", "Stomp", std::to_string(c.interval), "stun", std::to_string(c.buffTime), "3.5", "2"}));
    EXPECT_EQ(skill.Interval(), c.intervalSeconds) << c.interval;
    EXPECT_EQ(skill.BuffTime(), c.buffSeconds) << c.buffTime;
  }
}

TEST_F(ContentDataTest, SkillModuleFindsSkillsById) {
  Boot();
  const SkillData* stomp = Get<DataSkill>().GetSkillData(1);
  ASSERT_NE(stomp, nullptr);
  EXPECT_EQ(stomp->Desc(), "Stomp");
  EXPECT_EQ(stomp->Interval(), 2);
  EXPECT_EQ(stomp->BuffType(), "stun");
  EXPECT_FLOAT_EQ(stomp->Range(), 3.5f);
  EXPECT_FLOAT_EQ(stomp->DamageMultiple(), 2);
  // An interval can read as 0, so callers must be ready for a skill without a whole second between
  // uses.
  EXPECT_EQ(Get<DataSkill>().GetSkillData(2)->Interval(), 0);
  EXPECT_EQ(Get<DataSkill>().GetSkillData(3), nullptr);
  EXPECT_EQ(Get<DataSkill>().GetAllData().size(), 2u);
}

}  // namespace
}  // namespace Corvel::Data
