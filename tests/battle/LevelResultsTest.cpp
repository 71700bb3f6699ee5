// Level results: main-line, dungeon and boss-event progression, run ends, kill counting, the
// pause-menu end, and what a level load keeps.
#include <gtest/gtest.h>

#include "battle/units/EntityUnitLogicBase.h"
#include "platform/framework/UIComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/forms/EnumUIForm.h"
#include "shell/forms/UIExtension.h"
#include "tests/battle/BattleRig.h"

namespace Corvel {
namespace {

using Data::EffectEntry;
using Data::EnumEffectCalculateType;
using Data::EnumEffectType;
using Data::LevelType;
using Testing::BattleRig;

// Checks what the end of a level changes: the player's stored progress, the level data held for
// the next level, the pause, the settlement form and the recorded events. A test either plays a
// level and wins it through WinNow, or starts on an empty field, sets isWin and calls
// UpdatePlayerLevelData itself. After a win the controller goes on to the next level on its own,
// so a test can win again without starting one.
bool SettlementOpen() { return UIExtension::HasUIForm(*GameEntry::UI, EnumUIForm::UISettlementForm); }

// Counts the lines that contain the fragment, so a line holding it twice counts once.
int CountOf(const std::vector<std::string>& record, const std::string& fragment) {
  int count = 0;
  for (const std::string& line : record) count += line.find(fragment) != std::string::npos;
  return count;
}

// Wins the level on the field now: every enemy dies once the map's enemies have come.
void WinNow(BattleRig& rig) {
  // The enemies come some frames after the level starts, and without them there is nothing to
  // kill. A failed assertion here leaves only this helper; the calling test runs on.
  ASSERT_TRUE(rig.RunUntil([&] { return !rig.Enemies().empty(); }, 5));
  rig.KillAllEnemies();
}

TEST(LevelResults, TheStoredHighestLevelRisesOnlyPastItself) {
  // Seeds the player with level 12 of episode 2 as the highest reached, so the first win only
  // equals the record.
  BattleRig rig({.prepare = [](Data::UserData& user) {
    user.currentHighestEpisode = 2;
    user.currentEpisodeHighestLevel = 12;
  }});
  rig.StartLevel(LevelType::MainLine, 2, 12);
  WinNow(rig);
  EXPECT_EQ(rig.player().userData.currentEpisodeLevel, 13);
  // Winning 12 does not pass the stored 12; the next win, on 13, does.
  EXPECT_EQ(rig.player().userData.currentEpisodeHighestLevel, 12);
  WinNow(rig);
  EXPECT_EQ(rig.player().userData.currentEpisodeHighestLevel, 13);
  EXPECT_EQ(rig.player().userData.currentEpisodeLevel, 14);
}

TEST(LevelResults, ASecondLevelKeepsTheRunsCooldownsAndSpendsOneAcceleratorCharge) {
  BattleRig rig;
  rig.StartLevel(LevelType::MainLine, 1, 1);
  rig.RunFrames(1);
  LevelBattlingData& battle = rig.control().levelBattlingData;
  battle.gameSpeedBonusNum = 2;
  // Range and action are added as a pair, since the two lists share their indices.
  battle.timeCDSpecialEffect.emplace_back(5, 5, nullptr);
  battle.timeExecutor.emplace_back(5.0f, nullptr);
  WinNow(rig);
  // One of the two charges is spent on the win itself, while the cooldown added above stays in its
  // list.
  EXPECT_FLOAT_EQ(battle.gameSpeedBonusNum, 1);
  EXPECT_EQ(battle.timeExecutor.size(), 1u);
  EXPECT_EQ(CountOf(rig.record(), "BattleSpeedUpBonusNumChange 1"), 0) << "not yet delivered";
  rig.RunFrames(1);
  EXPECT_EQ(CountOf(rig.record(), "BattleSpeedUpBonusNumChange 1"), 1);
}

struct RunEndCase {
  const char* name;
  LevelType type;
  int level;
  bool endsTheRun;
};

// Runs the same body for the last level of a tier and for the one before it, in dungeons and in
// boss events.
class RunEnds : public ::testing::TestWithParam<RunEndCase> {};

TEST_P(RunEnds, OnlyTheLastLevelOfATierSettles) {
  const RunEndCase& c = GetParam();
  BattleRig rig;
  rig.EmptyField(c.type, 1, c.level);
  rig.SpawnOwn(1, {0, -3});
  // Marks the level as the boss fight itself; without the flag a win counts as one of the maps
  // between bosses and the level does not move.
  if (c.type == LevelType::Boss) rig.player().userData.isBossLevel = true;
  rig.control().levelBattlingData.isWin = true;
  rig.control().UpdatePlayerLevelData(1);
  EXPECT_EQ(rig.control().pause(), c.endsTheRun);
  // RunUntil returns whether the condition came true, so where the run goes on, the form must stay
  // closed for the whole wait.
  EXPECT_EQ(rig.RunUntil(SettlementOpen, 3), c.endsTheRun);
  const LevelInitData& held = rig.control().levelInitData;
  // Dungeon level 9 moves on to 10 in tier 1, while 10 starts again at level 1 of tier 2. The boss
  // event does the same after level 7.
  EXPECT_EQ(held.currentSpecialLevel, c.endsTheRun ? 1 : c.level + 1);
  EXPECT_EQ(held.currentSpecialLevelTier, c.endsTheRun ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, RunEnds,
                         ::testing::Values(RunEndCase{"NinthDungeonLevel", LevelType::Dungeon, 9, false},
                                           RunEndCase{"TenthDungeonLevel", LevelType::Dungeon, 10, true},
                                           RunEndCase{"SixthBoss", LevelType::Boss, 6, false},
                                           RunEndCase{"SeventhBoss", LevelType::Boss, 7, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelResults, ABossEventMapThirtyIsFollowedByMapOne) {
  BattleRig rig;
  rig.EmptyField(LevelType::Boss, 1, 2);
  // Thirty is the last map number, so the next one wraps round to 1 instead of 31.
  rig.control().levelInitData.currentSpecialLevelMainLineLevel = 30;
  rig.SpawnOwn(1, {0, -3});
  rig.control().levelBattlingData.isWin = true;
  rig.control().UpdatePlayerLevelData(1);
  EXPECT_EQ(rig.control().levelInitData.currentSpecialLevelMainLineLevel, 1);
  EXPECT_EQ(rig.control().levelInitData.currentSpecialLevel, 2) << "maps between bosses pay nothing and move nothing";
  EXPECT_EQ(rig.control().battleState(), BattleState::Battling);
}

TEST(LevelResults, ADungeonDefeatAtLevelOneOpensNoSettlement) {
  BattleRig rig;
  // Set to a different type first, so the check below proves that the defeat stored the dungeon.
  rig.player().LastBattleType = LevelType::MainLine;
  rig.EmptyField(LevelType::Dungeon, 1, 1);
  EntityUnitLogicBase* unit = rig.SpawnOwn(1, {0, 0});
  // The damage kills the only own unit, and the defeat is settled within this call, before any
  // frame runs.
  unit->ReceiveDamage(BIorF(1e9f), false, nullptr);
  EXPECT_EQ(rig.control().battleState(), BattleState::Stop);
  EXPECT_EQ(rig.player().LastBattleType, LevelType::Dungeon);
  EXPECT_FALSE(rig.RunUntil(SettlementOpen, 3));
}

TEST(LevelResults, KillsCountOnlyRemovalsAndBricksAreNotDungeonKills) {
  BattleRig rig;
  rig.EmptyField(LevelType::Dungeon, 1, 1);
  rig.SpawnOwn(1, {0, -3});
  EntityUnitLogicBase* brick = rig.SpawnEnemy(1, {1, 3});
  // A second enemy stays on the field, so the brick's death does not leave it without enemies.
  rig.SpawnEnemy(1, {-1, 3});
  const LevelBattlingData& battle = rig.control().levelBattlingData;
  // Removing an unknown id must change nothing, or the defeat count would run ahead of the real
  // kills.
  rig.control().RemoveUnit(987654, true, false, false);
  EXPECT_EQ(battle.currentDefeatEnemyCount, 0) << "no unit of that id was on the field";
  brick->ReceiveDamage(BIorF(1e9f), false, nullptr);
  EXPECT_EQ(battle.currentDefeatEnemyCount, 1);
  // The brick adds to the general defeat count but not to the dungeon's own count.
  EXPECT_EQ(battle.dungeonLevelKilledEnemyNum, 0);
}

TEST(LevelResults, TheSixthPauseMenuEndWithoutCoinsLogsNoDesignEvent) {
  BattleRig rig;
  // Starting from 4, the first end below is the fifth and is logged; the second is the sixth and
  // is not.
  rig.player().userData.battleFailCount = 4;
  rig.StartLevel(LevelType::MainLine, 1, 1);
  rig.RunFrames(2);
  // Clears any coins won in the frames before, as the case under test is an end without coins.
  rig.control().levelBattlingData.battleCoinGot = 0;
  rig.control().PauseSettleLevel();
  EXPECT_TRUE(rig.game().log().Contains("NewMainLine5th:Episode_1:Level_1"));
  EXPECT_EQ(rig.control().battleState(), BattleState::Stop);
  // Drops the line of the fifth end, which would otherwise satisfy the search after the sixth.
  rig.game().log().ClearLines();
  rig.StartLevel(LevelType::MainLine, 1, 1);
  rig.RunFrames(2);
  rig.control().levelBattlingData.battleCoinGot = 0;
  rig.control().PauseSettleLevel();
  EXPECT_EQ(rig.player().userData.battleFailCount, 6);
  EXPECT_FALSE(rig.game().log().Contains("NewMainLine"));
}

TEST(LevelResults, AFreeUpgradeChanceOfZeroNeverSucceedsAndOfAHundredAlways) {
  // At 0 and 100 percent the outcome does not depend on the random draw, so exact counts can be
  // expected.
  for (float percent : {0.0f, 100.0f}) {
    BattleRig rig;
    rig.StartLevel(LevelType::MainLine, 1, 1);
    rig.RunFrames(1);
    rig.control().levelBattlingData.cardEffect[EnumEffectType::FreeUpgrades] =
        EffectEntry{percent, EnumEffectCalculateType::Add};
    // Each win makes one draw, and the effect set above stays in force over the levels: three wins
    // give three upgrades at 100 percent.
    for (int level = 0; level < 3; ++level) WinNow(rig);
    // The event of the last win is still queued and needs this frame to reach the record.
    rig.RunFrames(1);
    EXPECT_EQ(CountOf(rig.record(), "BattleFormUnitFreeUpgrade true"), percent > 0 ? 3 : 0) << percent;
  }
}

TEST(LevelResults, BossLevelsWithoutABossRowAreLoggedAndSpawnNothing) {
  BattleRig rig;
  rig.EmptyField(LevelType::Boss, 1, 1);
  rig.SpawnOwn(1, {0, -3});
  // There is no boss row for level 9, so the call has to end in a logged error and leave the field
  // as it was.
  rig.control().SetBossLevelInfo(1, LevelType::Boss, 1, 9);
  rig.RunFrames(2);
  EXPECT_TRUE(rig.Enemies().empty());
  EXPECT_TRUE(rig.game().log().Contains(Platform::LogLevel::Error, "BossEvent level 9 has no boss"));

  // While a boss fight is on, loading a boss-event level builds no map.
  rig.player().userData.isBossLevel = true;
  rig.control().SetLevelInfo(LevelType::Boss, 1, 2, 1);
  rig.RunFrames(2);
  EXPECT_TRUE(rig.Enemies().empty());
}

}  // namespace
}  // namespace Corvel
