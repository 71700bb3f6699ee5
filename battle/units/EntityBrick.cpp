/*
 * Dresses a map brick in the current episode's artwork and leaves health, timers and registration
 * to the base unit. OnInit looks up the sprite renderer, OnShow chooses the image and then builds
 * the state machine, and OnHide takes that machine down again.
 */
#include "battle/units/EntityBrick.h"

#include "battle/control/LevelControl.h"
#include "battle/entitydata/EnumEntity.h"
#include "data/modules/LevelEpisodeData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/EntityLogic.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/assets/SpriteLoadManage.h"

namespace Corvel {

CORVEL_REGISTER_ENTITY_LOGIC(EntityBrick)

using namespace Platform;

void EntityBrick::OnInit(const UserData& userData) {
  EntityUnitLogicBase::OnInit(userData);
  Transform* unit = unitPreferenceCenterBounds ? unitPreferenceCenterBounds->Find("unit") : nullptr;
  unitSprite = unit ? unit->gameObject().GetComponent<SpriteRenderer>() : nullptr;
}

void EntityBrick::OnShow(const UserData& userData) {
  EntityUnitLogicBase::OnShow(userData);
  // The base stays inactive when the record is unusable, and Control() is then null, so nothing
  // below may run.
  if (!IsActiveUnit()) return;
  const Data::LevelEpisodeData* episode = Control()->currentLevelInitData.SourceEpisodeData;
  if (unitSprite != nullptr && episode != nullptr) {
    const int entityId = UnitData()->EntityId;
    const std::string name(entityId == static_cast<int>(EnumEntity::EnemyBigBrick) ? episode->BigBrickSprite()
                                                                                      : episode->BrickSprite());
    // A sprite that is not available as an object is requested by its path instead, such as
    // "Episode/" followed by the name.
    if (auto sprite = SpriteLoadManage::Sprite("Episode", name))
      unitSprite->SetSprite(sprite);
    else
      unitSprite->SetSpriteName("Episode/" + name);
  }
  CreateFsm();
}

void EntityBrick::OnHide(bool isShutdown, const UserData& userData) {
  EntityUnitLogicBase::OnHide(isShutdown, userData);
  // Works after the base has dropped the record, because it needs only the machine and the state
  // list.
  DestroyFsm();
}

void EntityBrick::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityUnitLogicBase::OnUpdate(elapseSeconds, realElapseSeconds);
}

}  // namespace Corvel
