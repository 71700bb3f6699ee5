// CardSkillEffectData<Tag>: the show record of a card-skill effect (death ray, inferno flame):
// where it starts and the damage it deals to each unit it reaches. Position stays zero; the
// logic places the entity from BasePos.
#pragma once
#include "battle/entitydata/EntityData.h"
#include "platform/framework/ReferencePool.h"
#include "shell/util/BIorF.h"

namespace Corvel {

class LevelControl;

template <typename Tag>
class CardSkillEffectData : public EntityData {
 public:
  Corvel::LevelControl* LevelControl = nullptr;
  Platform::Vector2 BasePos;
  BIorF Damage;

  static CardSkillEffectData* Create(Corvel::LevelControl* levelControl, Platform::Vector2 basePos,
                                     const BIorF& damage) {
    auto* data = Platform::Framework::ReferencePool::Acquire<CardSkillEffectData>();
    data->LevelControl = levelControl;
    data->BasePos = basePos;
    data->Damage = damage;
    return data;
  }
};

using EntityDataDeathRay = CardSkillEffectData<struct DeathRayTag>;
using EntityDataInferno = CardSkillEffectData<struct InfernoTag>;

}  // namespace Corvel
