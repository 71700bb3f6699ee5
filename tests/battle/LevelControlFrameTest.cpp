// The controller's own frame: speed factors, pause and resume, the card-time cooldowns, the
// one-second tick, autosave, battle state changes, dungeon spawning and a reused controller.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "battle/units/EntityUnitLogicBase.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ProcedureComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/ChangeSceneEventArgs.h"
#include "shell/procedures/ProcedureLevel.h"
#include "tests/battle/BattleRig.h"

namespace Corvel {
namespace {

using Data::LevelType;
using Testing::BattleRig;

// Drives the controller through a rig, either by whole frames or by calling Update with chosen
// times, and reads back the battle data, the units' rates and the recorded events. Update's first
// argument advances the battle-time cooldowns and its second the one-second lock, so a zero for
// one of them isolates the other. Tests that need a quiet field call EmptyField and place units by
// hand. Fired events reach the record only with a later frame, so a frame is run before CountOf
// searches it.
int CountOf(const std::vector<std::string>& record, const std::string& fragment) {
  int count = 0;
  for (const std::string& line : record) count += line.find(fragment) != std::string::npos;
  return count;
}

TEST(LevelControlFrame, WhilePausedNothingRunsNotEvenAutosaveOrTheClocks) {
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* unit = rig.SpawnOwn(1, {0, 0});
  unit->InStun(3);
  rig.control().Pause();
  const float save = rig.player().saveDownTime;
  const float second = rig.control().secondLock;
  rig.RunFrames(100);
  // Exact equality is intended: a paused frame must not touch the countdown at all.
  EXPECT_EQ(rig.player().saveDownTime, save);
  EXPECT_EQ(rig.control().secondLock, second);
  EXPECT_EQ(unit->stunLastTime, 3) << "units stand still too";
  EXPECT_EQ(unit->speedUpRate(), 0);

  rig.control().Resume(1.5f);
  EXPECT_EQ(unit->speedUpRate(), 1.5f);
  EXPECT_FALSE(rig.control().pause());
  rig.RunFrames(10);
  // The stun runs on the unit's own rate: 10 frames of 0.02 s at 1.5 take off 0.3, which leaves
  // 2.7.
  EXPECT_NEAR(unit->stunLastTime, 3 - 10 * 0.02f * 1.5f, 1e-4f);
}

TEST(LevelControlFrame, TheSpeedBonusAndSpeedUpRunBattleTimeAtFourAndAHalf) {
  BattleRig rig;
  rig.EmptyField();
  LevelBattlingData& battle = rig.control().levelBattlingData;
  battle.inSpeedUp = true;
  // With charges left the bonus triples the ordinary speed-up: 1.5 becomes 4.5.
  battle.gameSpeedBonusNum = 2;
  rig.player().userData.lastSpeedUpTime = 100;
  int fired = 0;
  // The two lists run in parallel: an entry here holds the range of a cooldown, and the entry at
  // the same index in timeExecutor holds its time left and its action. They must be added
  // together.
  battle.timeCDSpecialEffect.emplace_back(50, 50, nullptr);
  battle.timeExecutor.emplace_back(10.0f, [&] { ++fired; });
  rig.control().Update(1, 1);
  // One second of frame time takes 4.5 off the countdown, 10 to 5.5, so the action does not fire
  // yet.
  EXPECT_FLOAT_EQ(std::get<0>(battle.timeExecutor[0]), 10 - 4.5f);
  EXPECT_EQ(rig.player().userData.lastSpeedUpTime, 100) << "the timed speed-up waits while the bonus lasts";
  EXPECT_FLOAT_EQ(rig.control().CurrentUnitRate(), 4.5f);
  EntityUnitLogicBase* unit = rig.SpawnOwn(1, {0, 0});
  EXPECT_FLOAT_EQ(unit->speedUpRate(), 4.5f) << "a unit shown now takes the whole rate";
  EXPECT_EQ(fired, 0);

  // The bonus used up: the next frame resumes every entity once at 1.5 and clears the flag.
  battle.gameSpeedBonusNum = 0;
  // The flag says that units still run at the bonus rate; it makes the next update bring them back
  // to the plain speed-up.
  battle.isInAcceleratorSpeedUp = true;
  rig.control().Update(0.02f, 0.02f);
  EXPECT_FALSE(battle.isInAcceleratorSpeedUp);
  EXPECT_FLOAT_EQ(unit->speedUpRate(), 1.5f);
}

TEST(LevelControlFrame, TimeCooldownsRefireAfterADrawFromTheirRange) {
  BattleRig rig;
  rig.EmptyField();
  LevelBattlingData& battle = rig.control().levelBattlingData;
  int fixedFired = 0, rangedFired = 0;
  // The first range has equal ends and gives a fixed period; in the second the upper end, 8, is
  // excluded.
  battle.timeCDSpecialEffect = {{5, 5, nullptr}, {5, 8, nullptr}};
  battle.timeExecutor = {{5.0f, [&] { ++fixedFired; }}, {5.0f, [&] { ++rangedFired; }}};
  // A set reduces the many firings to the distinct periods that were drawn.
  std::set<float> draws;
  for (int second = 1; second <= 200; ++second) {
    const int before = rangedFired;
    // Whole-second steps at rate 1 end each countdown exactly, and the zero keeps the one-second
    // clock out of the test.
    rig.control().Update(1, 0);
    if (second % 5 == 0) {
      EXPECT_EQ(fixedFired, second / 5);
    }
    // Read straight after a firing, the time left is the period just drawn.
    if (rangedFired > before) draws.insert(std::get<0>(battle.timeExecutor[1]));
  }
  EXPECT_EQ(fixedFired, 40) << "every 5 seconds of battle time";
  // Even if each period were the longest, 7, there would be at least 28 firings; with the
  // shortest, 5, there are at most 40.
  EXPECT_GT(rangedFired, 200 / 7);
  EXPECT_LT(rangedFired, 200 / 5 + 1);
  // The periods drawn at each firing: 5, 6 or 7, never 8.
  EXPECT_EQ(draws, (std::set<float>{5, 6, 7}));
}

TEST(LevelControlFrame, TheSecondTickRunsAtMostOncePerFrameAndCarriesTheRest) {
  BattleRig rig;
  rig.control().secondLock = 0;
  rig.control().Update(0.02f, 2.5f);
  // 2.5 s are enough for two ticks, but one frame takes off only one second: 2.5 - 1 = 1.5.
  EXPECT_FLOAT_EQ(rig.control().secondLock, 1.5f);
  rig.control().Update(0.02f, 0);
  // A frame that adds no time still works off the backlog, 1.5 - 1 = 0.5, so no tick is lost after
  // a long frame.
  EXPECT_FLOAT_EQ(rig.control().secondLock, 0.5f);
}

TEST(LevelControlFrame, AutosaveAddsTenSecondsOfOnlineTimeAndRestartsItsCountdown) {
  BattleRig rig;
  const float online = rig.player().userData.onlineTime;
  // With 0.01 s left, a single frame of 0.02 s crosses zero.
  rig.player().saveDownTime = 0.01f;
  rig.control().Update(0.02f, 0.02f);
  EXPECT_FLOAT_EQ(rig.player().userData.onlineTime, online + 10);
  // The countdown restarts at the full interval; the 0.01 s of overshoot is not carried over.
  EXPECT_FLOAT_EQ(rig.player().saveDownTime, Data::DataPlayer::SaveInterval);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(rig.game().userDir()) / "player.es3"));
}

TEST(LevelControlFrame, ATimedSpeedUpEndingForAPermanentOwnerKeepsOneRateEverywhere) {
  BattleRig rig;
  rig.EmptyField();
  rig.player().userData.hasBuyedSpeedUpForever = true;
  rig.player().userData.lastSpeedUpTime = 0.01f;
  rig.control().ChangeBattleState(BattleState::Battling);
  EntityUnitLogicBase* unit = rig.SpawnOwn(1, {0, 0});
  ASSERT_FLOAT_EQ(unit->speedUpRate(), 1.5f);
  rig.control().Update(0.02f, 0.02f);
  // The timed speed-up has run out, yet the permanent one keeps the flag set, so the unit and the
  // battle go on at the same rate.
  EXPECT_LE(rig.player().userData.lastSpeedUpTime, 0);
  EXPECT_TRUE(rig.control().levelBattlingData.inSpeedUp);
  EXPECT_FLOAT_EQ(unit->speedUpRate(), 1.5f);

  // Without the permanent speed-up both fall back to 1.
  rig.player().userData.hasBuyedSpeedUpForever = false;
  rig.player().userData.lastSpeedUpTime = 0.01f;
  rig.control().ChangeBattleState(BattleState::Battling);
  EntityUnitLogicBase* second = rig.SpawnOwn(1, {1, 0});
  rig.control().Update(0.02f, 0.02f);
  EXPECT_FALSE(rig.control().levelBattlingData.inSpeedUp);
  EXPECT_FLOAT_EQ(second->speedUpRate(), 1.0f);
}

TEST(LevelControlFrame, StopTwiceFiresTwoStateEventsAndHidesNothingTheSecondTime) {
  BattleRig rig;
  rig.EmptyField();
  rig.SpawnOwn(1, {0, 0});
  rig.SpawnEnemy(3, {0, 3});
  // The units are hidden within the call, so both lists are empty before another frame runs.
  rig.control().ChangeBattleState(BattleState::Stop);
  EXPECT_TRUE(rig.OwnUnits().empty());
  EXPECT_TRUE(rig.Enemies().empty());
  rig.control().ChangeBattleState(BattleState::Stop);
  rig.RunFrames(1);
  // The record names the state left and then the state entered, so the second Stop shows up as a
  // change from Stop to itself.
  EXPECT_EQ(CountOf(rig.record(), "BattleStateChanged 2 1"), 1);
  EXPECT_EQ(CountOf(rig.record(), "BattleStateChanged 1 1"), 1);
}

TEST(LevelControlFrame, DungeonEnemiesComeOneAtATimeOnTheRespawnInterval) {
  BattleRig rig;
  rig.StartLevel(LevelType::Dungeon, 1, 1);
  rig.RunFrames(2);
  const LevelBattlingData& battle = rig.control().levelBattlingData;
  EXPECT_EQ(battle.allDungeonLevelEnemyNum, 8);
  EXPECT_FALSE(battle.enemySpawnPosList.empty());
  EXPECT_EQ(battle.dungeonLevelSpawnedEnemyNum, 0);
  // "dungeon_respawn_interval" is 3000 ms: an enemy about every 150 frames of 0.02 s.
  rig.RunFrames(140);
  EXPECT_EQ(battle.dungeonLevelSpawnedEnemyNum, 0);
  // The 142 frames so far are 2.84 s, short of the interval. These 20 make it 3.24 s and bring the
  // first enemy; 150 more make it 6.24 s and bring the second.
  rig.RunFrames(20);
  EXPECT_EQ(battle.dungeonLevelSpawnedEnemyNum, 1);
  rig.RunFrames(150);
  EXPECT_EQ(battle.dungeonLevelSpawnedEnemyNum, 2);
  // An enemy may already have been killed by now, so those alive and those killed are added up.
  EXPECT_EQ(battle.dungeonEnemyIdList.size() + battle.dungeonLevelKilledEnemyNum, 2u);
}

TEST(LevelControlFrame, AReusedControllerStartsStoppedUnpausedAndEmpty) {
  BattleRig rig;
  rig.EmptyField();
  // The address is kept only to recognise the pooled object when it comes back.
  LevelControl* first = &rig.control();
  rig.SpawnOwn(1, {0, 0});
  rig.control().ChangeBattleState(BattleState::Settlement);
  // Leaves the controller paused and in Settlement with a unit on the field, so anything carried
  // over into its next use would show.
  rig.control().Pause();
  const int coinsSaved = static_cast<int>(rig.player().userData.coinNum);

  // Reloading the game scene leaves the level procedure (saving) and enters it again.
  GameEntry::Event->Fire(&rig, ChangeSceneEventArgs::Create(2));
  ASSERT_TRUE(rig.RunUntil(
      [] { return GameEntry::Procedure->currentProcedureName() == "Corvel.ProcedureLoadingScene"; }, 5));
  EXPECT_EQ(GameEntry::Procedure->GetProcedure<ProcedureLevel>()->levelControl, nullptr) << "released on leaving";
  ASSERT_TRUE(rig.RunUntil(
      [] {
        // The procedure's name alone is not enough: the controller must be there and its battle
        // area loaded before the test may use it.
        auto* level = GameEntry::Procedure->GetProcedure<ProcedureLevel>();
        return GameEntry::Procedure->currentProcedureName() == "Corvel.ProcedureLevel" && level->levelControl &&
               level->levelControl->HasBattleArea();
      },
      200));
  // The controller is fetched again because the procedure dropped its pointer when it was left.
  LevelControl& second = rig.control();
  EXPECT_EQ(&second, first) << "the pool hands the same controller back";
  EXPECT_EQ(second.battleState(), BattleState::Stop);
  EXPECT_FALSE(second.pause());
  EXPECT_TRUE(second.levelBattlingData.dicOurUnits.empty());
  EXPECT_TRUE(second.levelBattlingData.dicEnemyUnits.empty());
  EXPECT_EQ(static_cast<int>(rig.player().userData.coinNum), coinsSaved);
}

}  // namespace
}  // namespace Corvel
