// The factories of the small effect records and the registration of every effect record class.
#include "battle/entitydata/CardSkillEffectData.h"
#include "battle/entitydata/EffectMarkData.h"
#include "battle/entitydata/EntityDataBoss2SkillDrop.h"
#include "battle/entitydata/EntityDataCoinDrop.h"
#include "battle/entitydata/EntityDataKnockBackUnit.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel {

// Each line stores, during static initialisation, how to read a pointer to that class as an
// EntityData. A user data holding such a pointer does not match a cast to EntityData*, so without
// its line here FromUserData would return null for it.
CORVEL_REGISTER_ENTITY_DATA(EntityDataBoomObject)
CORVEL_REGISTER_ENTITY_DATA(EntityDataBoss2SkillBoomObject)
CORVEL_REGISTER_ENTITY_DATA(EntityDataCriticalStrike)
CORVEL_REGISTER_ENTITY_DATA(EntityDataDeathUnit)
CORVEL_REGISTER_ENTITY_DATA(EntityDataDeathRay)
CORVEL_REGISTER_ENTITY_DATA(EntityDataInferno)
CORVEL_REGISTER_ENTITY_DATA(EntityDataCoinDrop)
CORVEL_REGISTER_ENTITY_DATA(EntityDataBoss2SkillDrop)
CORVEL_REGISTER_ENTITY_DATA(EntityDataKnockBackUnit)

using Platform::Framework::ReferencePool;

// Takes the record from the pool rather than allocating it; the entity logic releases it on hide,
// so the caller must not delete it. Rotation and scale are not set here.
EntityDataCoinDrop* EntityDataCoinDrop::Create(Corvel::LevelControl* levelControl, Platform::Vector2 deathPos,
                                               const BIorF& extraCoinNum) {
  auto* data = ReferencePool::Acquire<EntityDataCoinDrop>();
  data->LevelControl = levelControl;
  data->SetPosition(Platform::Vector3(deathPos.x, deathPos.y, 0));
  data->ExtraCoinNum = extraCoinNum;
  return data;
}

// Carries the target as a handle beside the start position, which is placed at z 0: (2,3) becomes
// (2,3,0).
EntityDataBoss2SkillDrop* EntityDataBoss2SkillDrop::Create(Corvel::LevelControl* levelControl,
                                                           Platform::Vector2 startPos, UnitHandle targetEntity,
                                                           float tieDuration) {
  auto* data = ReferencePool::Acquire<EntityDataBoss2SkillDrop>();
  data->LevelControl = levelControl;
  data->TargetEntity = targetEntity;
  data->TieDuration = tieDuration;
  data->SetPosition(Platform::Vector3(startPos.x, startPos.y, 0));
  return data;
}

// unitId chooses the look later: -1 makes EntityKnockBackUnit play its enemy-side skeleton, and
// other ids the red unit-side one. The rotation is passed on as Euler angles in degrees.
EntityDataKnockBackUnit* EntityDataKnockBackUnit::Create(Corvel::LevelControl* levelControl, Platform::Vector2 pos,
                                                         Platform::Vector3 rotation, int unitId) {
  auto* data = ReferencePool::Acquire<EntityDataKnockBackUnit>();
  data->LevelControl = levelControl;
  data->SetRotation(rotation);
  data->UnitId = unitId;
  data->SetPosition(Platform::Vector3(pos.x, pos.y, 0));
  return data;
}

}  // namespace Corvel
