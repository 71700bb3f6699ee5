// EffectMarkData<Tag>: the show record of an effect that only needs the controller and where it
// stands (and, for explosions, its scale): explosions, the boss-2 binding mark, the critical-hit
// mark and the death puff. Each alias is its own record class, so a logic shown with the wrong
// one recognises it.
#pragma once
#include "battle/entitydata/EntityData.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel {

class LevelControl;

template <typename Tag>
class EffectMarkData : public EntityData {
 public:
  Corvel::LevelControl* LevelControl = nullptr;

  static EffectMarkData* Create(Corvel::LevelControl* levelControl, Platform::Vector2 position,
                                Platform::Vector3 scale = Platform::Vector3::One()) {
    auto* data = Platform::Framework::ReferencePool::Acquire<EffectMarkData>();
    data->LevelControl = levelControl;
    data->SetPosition(Platform::Vector3(position.x, position.y, 0));
    data->SetScale(scale);
    return data;
  }
};

using EntityDataBoomObject = EffectMarkData<struct BoomObjectTag>;
using EntityDataBoss2SkillBoomObject = EffectMarkData<struct Boss2SkillBoomObjectTag>;
using EntityDataCriticalStrike = EffectMarkData<struct CriticalStrikeTag>;
using EntityDataDeathUnit = EffectMarkData<struct DeathUnitTag>;

}  // namespace Corvel
