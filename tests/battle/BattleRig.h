// BattleRig: the whole game booted headless into the level procedure (consent accepted, main
// form open), seeded, with the battle controller at hand: start levels and send troops as the
// battle page does, run frames, and read what happened (the battle events, damage calls and
// level ends, one line each, in order).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/control/LevelControl.h"
#include "data/modules/LevelType.h"
#include "data/player/DataPlayer.h"
#include "tests/support/GameHarness.h"

namespace Corvel::Testing {

class BattleRig {
 public:
  struct Options {
    std::uint32_t seed = 7;
    std::string userDir{};  // empty: a fresh one
    // Changes the new player's record before the battle (after the start-up has loaded it).
    std::function<void(Data::UserData&)> prepare{};
  };

  BattleRig() : BattleRig(Options{}) {}
  explicit BattleRig(const Options& options);
  ~BattleRig();

  GameHarness& game() { return *game_; }
  LevelControl& control();
  Data::DataPlayer& player();

  // The battle page's requests: the load-level request, the HUD, the first own unit.
  void StartLevel(Data::LevelType type, int episodeOrTier, int level, int unitId = 1);
  void SendTroop(int unitId, bool isEnemy = false);
  void RunFrames(int n) { game_->RunFrames(n); }
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 20000) { return game_->RunUntil(done, maxFrames); }
  // Runs until the next level end; false when maxFrames pass first.
  bool RunUntilLevelEnd(int maxFrames = 20000);

  // A quiet field without a map: the level is set (for the difficulty) but nothing is loaded.
  void EmptyField(Data::LevelType type = Data::LevelType::MainLine, int episodeOrTier = 1, int level = 1);
  // Shows a unit and waits for it; it stands where asked (its body moved there).
  EntityUnitLogicBase* SpawnOwn(int unitId, Platform::Vector2 at);
  EntityUnitLogicBase* SpawnEnemy(int enemyId, Platform::Vector2 at);
  static void Place(EntityUnitLogicBase& unit, Platform::Vector2 at);
  // The unit's own attribute record, to change for a case.
  static BattlingUnit& Attributes(EntityUnitLogicBase& unit);

  // Every own unit, then every enemy, in field order.
  std::vector<EntityUnitLogicBase*> OwnUnits();
  std::vector<EntityUnitLogicBase*> Enemies();
  // Kills every enemy now (a test's shortcut to a won level).
  void KillAllEnemies();

  const std::vector<std::string>& record() const { return record_; }
  const std::vector<LevelEndReport>& levelEnds() const { return levelEnds_; }
  std::string StateHash();

 private:
  void Record(std::string line);
  void SubscribeRecorder(bool subscribe);

  std::unique_ptr<GameHarness> game_;
  std::vector<std::string> record_;
  std::vector<LevelEndReport> levelEnds_;
  std::vector<std::pair<int, Platform::Framework::EventHandler>> handlers_;
};

}  // namespace Corvel::Testing
