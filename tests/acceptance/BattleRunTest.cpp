// Whole battles, headless and seeded, through the level procedure: the first main-line level is
// won by the starting army and advances the stored level; a defeat and the episode's last level
// open the settlement, which grants and stops the battle; a dungeon tier and a boss fight run to
// their ends. The settlement is claimed as a player would, with its Home button.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "battle/units/EntityUnitLogicBase.h"
#include "platform/core/Json.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/ui/Button.h"
#include "screens/battle/UISettlementForm.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/LoadBossLevelEventArgs.h"
#include "shell/forms/EnumUIForm.h"
#include "shell/forms/UIExtension.h"
#include "tests/battle/BattleRig.h"

namespace Corvel {
namespace {

using Data::LevelType;
using Testing::BattleRig;

Platform::Json StoredRecord(const std::string& userDir) {
  std::ifstream in(std::filesystem::path(userDir) / "player.es3");
  Platform::Json saved = Platform::Json::parse(in, nullptr, false);
  return saved.is_discarded() ? Platform::Json() : saved["userData"]["value"];
}

bool SettlementOpen() { return UIExtension::HasUIForm(*GameEntry::UI, EnumUIForm::UISettlementForm); }

// Taps Home on an open settlement; true once the battle has stopped.
bool ClaimUntilStopped(BattleRig& rig) {
  if (auto* settlement = dynamic_cast<UISettlementForm*>(UIExtension::GetUIForm(*GameEntry::UI, EnumUIForm::UISettlementForm)))
    if (!settlement->claimed() && settlement->homeButton() != nullptr) rig.game().Click(settlement->homeButton()->gameObject());
  return rig.control().battleState() == BattleState::Stop;
}

TEST(BattleRun, TheStartingArmyWinsTheFirstMainLineLevelAndTheStoredLevelAdvances) {
  BattleRig rig;
  rig.StartLevel(LevelType::MainLine, 1, 1);
  ASSERT_TRUE(rig.RunUntilLevelEnd());
  ASSERT_EQ(rig.levelEnds().size(), 1u);
  EXPECT_TRUE(rig.levelEnds()[0].isWin);
  EXPECT_EQ(rig.levelEnds()[0].level, 1);

  // The next level is loaded at once and fought on; its enemies come on the next frame.
  rig.RunFrames(1);
  EXPECT_EQ(rig.control().levelInitData.currentMainLineEpisodeLevel, 2);
  EXPECT_EQ(rig.control().battleState(), BattleState::Battling);
  EXPECT_EQ(rig.player().userData.currentEpisodeLevel, 2);
  EXPECT_EQ(rig.player().userData.currentEpisodeHighestLevel, 1);
  EXPECT_FALSE(rig.Enemies().empty());
  ASSERT_EQ(rig.OwnUnits().size(), 1u);

  Platform::Json stored = StoredRecord(rig.game().userDir());
  EXPECT_EQ(stored.value("currentEpisodeLevel", 0), 2) << "the advance was saved";
}

TEST(BattleRun, ADefeatOpensTheSettlementWhichGrantsTheBattleCoinsAndStops) {
  BattleRig rig;
  rig.StartLevel(LevelType::MainLine, 1, 1);
  ASSERT_TRUE(rig.RunUntil([&] { return !rig.levelEnds().empty() && !rig.levelEnds().back().isWin; }, 40000));
  EXPECT_EQ(rig.control().battleState(), BattleState::Settlement);
  const int battleCoins = rig.control().levelBattlingData.battleCoinGot;
  ASSERT_GT(battleCoins, 0);
  const int coinsBefore = static_cast<int>(rig.player().userData.coinNum);

  ASSERT_TRUE(rig.RunUntil(SettlementOpen, 10));
  ASSERT_TRUE(rig.RunUntil([&] { return ClaimUntilStopped(rig); }, 200));
  EXPECT_EQ(static_cast<int>(rig.player().userData.coinNum), coinsBefore + battleCoins);
  EXPECT_EQ(rig.player().userData.battleFailCount, 1);
  EXPECT_TRUE(rig.OwnUnits().empty());
  EXPECT_TRUE(rig.Enemies().empty()) << "stopping hides the field";
}

TEST(BattleRun, TheLastLevelOfAnEpisodeSettlesWithEveryCoinDropIncludingTheFinishingKill) {
  BattleRig rig;
  rig.StartLevel(LevelType::MainLine, 3, 30);
  ASSERT_TRUE(rig.RunUntil([&] { return !rig.Enemies().empty() && !rig.OwnUnits().empty(); }, 10));
  rig.RunFrames(1);
  const int coinsBefore = static_cast<int>(rig.player().userData.coinNum);
  rig.KillAllEnemies();
  ASSERT_EQ(rig.levelEnds().size(), 1u);
  EXPECT_TRUE(rig.control().pause());
  ASSERT_TRUE(rig.RunUntil(SettlementOpen, 10));
  float dropped = 0;
  for (const std::string& line : rig.record())
    if (auto at = line.find(" CoinDrop "); at != std::string::npos) dropped += std::stof(line.substr(at + 10));
  ASSERT_GT(dropped, 0);
  // The run moved on to the next episode's first level before the form showed the one finished.
  EXPECT_EQ(rig.control().levelInitData.currentMainLineEpisode, 4);
  EXPECT_EQ(rig.control().levelInitData.currentMainLineEpisodeLevel, 1);
  EXPECT_EQ(rig.player().userData.currentHighestEpisode, 4);
  EXPECT_EQ(rig.player().userData.currentEpisodeLevel, 1);
  ASSERT_TRUE(rig.RunUntil([&] { return ClaimUntilStopped(rig); }, 200));
  // Episode 3's crown is 2.6.
  EXPECT_EQ(static_cast<int>(rig.player().userData.coinNum) - coinsBefore,
            static_cast<int>(static_cast<float>(static_cast<int>(dropped)) * 2.6f));
}

TEST(BattleRun, ADungeonTierRunsToItsEnd) {
  BattleRig rig;
  rig.StartLevel(LevelType::Dungeon, 1, 1);
  ASSERT_TRUE(rig.RunUntil([&] { return ClaimUntilStopped(rig) && !rig.levelEnds().empty(); }, 60000));
  EXPECT_EQ(rig.levelEnds().front().levelType, LevelType::Dungeon);
  EXPECT_FALSE(rig.levelEnds().back().isWin);
  // Dungeon enemies came one at a time from the map's spawn cells.
  int spawned = 0;
  for (const std::string& line : rig.record()) spawned += line.find("DungeonLevelEnemyDie") != std::string::npos;
  EXPECT_GT(spawned, 0);
}

TEST(BattleRun, ABossFightRunsToItsEnd) {
  BattleRig rig;
  rig.StartLevel(LevelType::Boss, 1, 3);
  rig.SendTroop(1);
  rig.SendTroop(1);
  rig.RunFrames(2);
  // What the HUD does when its countdown ends.
  rig.player().userData.isBossLevel = true;
  GameEntry::Event->Fire(&rig, LoadBossLevelEventArgs::Create(1, LevelType::Boss, 1, 3));
  ASSERT_TRUE(rig.RunUntil([&] { return rig.Enemies().size() == 1; }, 10));
  EXPECT_TRUE(rig.Enemies()[0]->UnitData()->IsBoss);
  ASSERT_TRUE(rig.RunUntilLevelEnd(60000));
  EXPECT_EQ(rig.levelEnds().back().levelType, LevelType::Boss);
  EXPECT_EQ(rig.levelEnds().back().level, 3);
  ASSERT_TRUE(rig.RunUntil([&] { return ClaimUntilStopped(rig); }, 400));
}

}  // namespace
}  // namespace Corvel
