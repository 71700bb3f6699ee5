// EntityDataBoss2SkillDrop: the show record of the tower boss's falling drop: the unit it falls
// on and how long a hit binds it.
#pragma once
#include "battle/entitydata/EntityData.h"
#include "battle/units/UnitHandle.h"

namespace Corvel {

class LevelControl;

class EntityDataBoss2SkillDrop : public EntityData {
 public:
  Corvel::LevelControl* LevelControl = nullptr;
  UnitHandle TargetEntity;
  float TieDuration = 0;

  static EntityDataBoss2SkillDrop* Create(Corvel::LevelControl* levelControl, Platform::Vector2 startPos,
                                          UnitHandle targetEntity, float tieDuration);
};

}  // namespace Corvel
