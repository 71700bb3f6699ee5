// EntityDataUnit: the show record of a unit, enemy or boss: its attributes, its side, how it
// entered the battle, whether the resurrection card brought it back, and the controller.
// Unit2EntityLogic names the logic class of each unit entity id; the class is looked up by name
// in the entity logic registry, so kinds register themselves where they are defined.
#pragma once
#include <memory>
#include <string>

#include "battle/control/BattlingUnit.h"
#include "battle/entitydata/EnemyType.h"
#include "battle/entitydata/EntityData.h"
#include "platform/core/OrderedMap.h"

namespace Corvel {

class LevelControl;

class EntityDataUnit : public EntityData {
 public:
  // Unit, enemy and boss entity ids -> logic class name (21 entries; UnitThief and
  // UnitFlameThrower have none).
  static const Platform::OrderedMap<int, std::string>& Unit2EntityLogic();

  std::shared_ptr<BattlingUnit> UnitData;
  bool IsEnemy = false;
  bool IsResurrection = false;
  float UnrivaledTime = 0;
  Corvel::LevelControl* LevelControl = nullptr;
  Corvel::EnemyType EnemyType = Corvel::EnemyType::None;

  // Also drops the attribute record, so a pooled record keeps no unit alive.
  void Clear() override;

  static EntityDataUnit* Create(std::shared_ptr<BattlingUnit> unitData, bool isEnemy, Platform::Vector3 position,
                                Corvel::LevelControl* levelControl, Corvel::EnemyType enemyType);
  void SetResurrection(float unrivaledTime);
};

}  // namespace Corvel
