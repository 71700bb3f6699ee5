// UIBattlingFormStandIn: the least of the battling HUD the battle controller relies on, until
// the real HUD exists: it adds the food and coin drops of the battle to its totals and announces
// the coin total, refreshes its level info after each level switch, and runs the 30-second
// countdown of a boss event before it calls the boss. It shows the level and the totals.
#pragma once
#include "battle/control/BattleState.h"
#include "battle/control/IBattlingLevelInfo.h"
#include "data/modules/LevelType.h"
#include "shell/forms/UGuiFormEx.h"
#include "shell/util/BIorF.h"

namespace Corvel::Platform {
class Text;
}

namespace Corvel {

class UIBattlingFormStandIn : public UGuiFormEx, public IBattlingLevelInfo {
 public:
  static constexpr float BossCountdownSeconds = 30.0f;

  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void UpdateLevelInfo(UIBattlingParam* userData) override;

  bool IsWin = false;
  Data::LevelType BattleType = Data::LevelType::MainLine;
  int CurrentEpisode = 0;
  int CurrentLevel = 0;
  int CurrentBossMainLineLevel = 0;
  BIorF food;
  BIorF coins;
  int enemyTarget = 0;
  int killed = 0;
  float bossCountdown = BossCountdownSeconds;

 private:
  void OnFoodDrop(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnCoinDrop(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnBattleStateChanged(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnDungeonEnemyDie(const void* sender, Platform::Framework::GameEventArgs& e);
  void SubscribeEvents(bool subscribe);
  void CopyLevel(const UIBattlingParam& param);
  void Refresh();

  BattleState battleState = BattleState::Stop;
  bool subscribed = false;
  Platform::Text* title = nullptr;
  Platform::Text* totals = nullptr;
};

}  // namespace Corvel
