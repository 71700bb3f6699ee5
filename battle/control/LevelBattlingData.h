// LevelBattlingData: the running battle: counters, both sides' live units by entity serial (in
// the order they came on the field), the run's effect layers, the card cooldown lists, the
// dungeon spawn state and the speed bonus. Names of the layers mislead: unitUpgradeEffect holds
// the research layers and battlingEffect the in-battle upgrades.
#pragma once
#include <functional>
#include <tuple>
#include <vector>

#include "data/modules/EffectLayer.h"
#include "platform/core/OrderedMap.h"
#include "platform/engine/Math.h"

namespace Corvel {

class EntityUnitLogicBase;

// Serial id -> unit, insertion-ordered and contiguous: queries walk it directly.
using UnitMap = Platform::OrderedMap<int, EntityUnitLogicBase*>;

struct LevelBattlingData {
  int currentDefeatEnemyCount = 0;
  // Set (not added) from the HUD's running total.
  int battleCoinGot = 0;
  UnitMap dicOurUnits;
  UnitMap dicEnemyUnits;
  bool inSpeedUp = false;
  Data::EffectLayer workshopEffect;
  Data::EffectLayer cardEffect;
  Data::EffectLayer blessEffect;
  Platform::OrderedMap<int, Data::EffectLayer> unitUpgradeEffect;
  Platform::OrderedMap<int, Data::EffectLayer> battlingEffect;
  std::vector<std::tuple<std::vector<int>, int, int, std::function<void()>>> atkCountCDSpecialEffect;
  std::vector<std::tuple<std::vector<int>, int, std::function<void()>>> atkExecutor;
  std::vector<std::tuple<int, int, std::function<void()>>> timeCDSpecialEffect;
  std::vector<std::tuple<float, std::function<void()>>> timeExecutor;
  // Unit ids of own units in order of death (the back is the latest).
  std::vector<int> latestDiedUnit;
  int maxUnit = 0;
  bool isWin = false;
  int battleRedBottleGot = 0;
  std::vector<Platform::Vector2> enemySpawnPosList;
  std::vector<int> dungeonEnemyIdList;
  int allDungeonLevelEnemyNum = 0;
  int dungeonLevelKilledEnemyNum = 0;
  int dungeonLevelSpawnedEnemyNum = 0;
  float gameSpeedBonusNum = 0;
  bool isInAcceleratorSpeedUp = false;
};

}  // namespace Corvel
