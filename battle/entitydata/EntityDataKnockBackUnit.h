// EntityDataKnockBackUnit: the show record of a knock-back mark: its turn and which side's
// animation it plays (-1 the enemy side's, any other value the unit side's).
#pragma once
#include "battle/entitydata/EntityData.h"

namespace Corvel {

class LevelControl;

class EntityDataKnockBackUnit : public EntityData {
 public:
  Corvel::LevelControl* LevelControl = nullptr;
  int UnitId = -1;

  // rotation: Euler angles in degrees (only z turns the mark).
  static EntityDataKnockBackUnit* Create(Corvel::LevelControl* levelControl, Platform::Vector2 pos,
                                         Platform::Vector3 rotation, int unitId);
};

}  // namespace Corvel
