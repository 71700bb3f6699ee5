// EntityDataCoinDrop: the show record of the coin pop-up of a critical kill: the extra coins.
#pragma once
#include "battle/entitydata/EntityData.h"
#include "shell/util/BIorF.h"

namespace Corvel {

class LevelControl;

class EntityDataCoinDrop : public EntityData {
 public:
  Corvel::LevelControl* LevelControl = nullptr;
  BIorF ExtraCoinNum;

  static EntityDataCoinDrop* Create(Corvel::LevelControl* levelControl, Platform::Vector2 deathPos,
                                    const BIorF& extraCoinNum);
};

}  // namespace Corvel
