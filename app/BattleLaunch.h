// BattleLaunch: `corvel --battle mainline:EPISODE:LEVEL | dungeon:TIER | boss:FIGHT`. Once the
// start-up has reached the level procedure and the main form is open (the consent gate still
// holds in a fresh user dir), it fires the requests the battle page fires: the load-level request,
// the battling HUD, the first unit. It prints "result <kind> ... win|lose frame F" at each level
// end and, from Finish, "state HASH" (BattleStateHash over the last battle state and the
// currencies). When the battle stops again (the run has ended) it asks the game to quit.
#pragma once
#include <optional>
#include <ostream>
#include <string>

#include "data/modules/LevelType.h"
#include "platform/engine/EngineSystem.h"

namespace Corvel {

class LevelControl;
struct LevelEndReport;

class BattleLaunch : public Platform::EngineSystem {
 public:
  struct Spec {
    Data::LevelType levelType = Data::LevelType::MainLine;
    int episodeOrTier = 1;  // main line: episode; dungeon: tier; boss: tier 1
    int level = 1;          // main line: level; dungeon: 1; boss: the fight
  };

  // "mainline:E:L" (L from 1 to 30), "dungeon:T", "boss:F" (F from 1 to 7), every number from 1;
  // none (with `error` set) for anything else.
  static std::optional<Spec> Parse(const std::string& text, std::string& error);

  BattleLaunch(Spec spec, std::ostream& out);

  // After the framework (the level procedure) has run its frame.
  int Order() const override { return 120; }
  void Update() override;
  // Prints the state line; call once when the run loop ends.
  void Finish();

  bool started() const { return started_; }

 private:
  LevelControl* Controller() const;
  void Start(LevelControl& levelControl);
  void OnLevelEnd(const LevelEndReport& report);
  void Snapshot(const LevelControl& levelControl);

  Spec spec_;
  std::ostream& out_;
  bool started_ = false;
  bool sawBattling_ = false;
  bool quitAsked_ = false;
  LevelControl* controller_ = nullptr;
  std::string lastUnits_;
};

}  // namespace Corvel
