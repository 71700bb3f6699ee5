// EntityLogicWithData: base of every entity logic of the game. On show it takes the entity's
// placement (position, rotation, scale) from the EntityData record passed as the show user data
// and keeps the record until the hide, when it returns it to the reference pool.
#pragma once
#include "battle/entitydata/EntityData.h"
#include "platform/engine/Component.h"
#include "platform/framework/EntityLogic.h"

namespace Corvel {

class EntityLogicWithData : public Platform::Framework::EntityLogic {
 public:
  // The record of the current show; null when the show passed something else.
  EntityData* m_EntityData = nullptr;
  // The object's legacy animation component (registered type name "Animation"), fetched at
  // init; null when the object has none.
  Platform::Component* CachedAnimation = nullptr;

  void OnInit(const Platform::UserData& userData) override;
  void OnRecycle() override;
  // Logs "Entity data is invalid." when the user data is not an EntityData.
  void OnShow(const Platform::UserData& userData) override;
  void OnHide(bool isShutdown, const Platform::UserData& userData) override;
  void OnAttached(Platform::Framework::EntityLogic* childEntity, Platform::Transform* parentTransform,
                  const Platform::UserData& userData) override;
  void OnDetached(Platform::Framework::EntityLogic* childEntity, const Platform::UserData& userData) override;
  void OnAttachTo(Platform::Framework::EntityLogic* parentEntity, Platform::Transform* parentTransform,
                  const Platform::UserData& userData) override;
  void OnDetachFrom(Platform::Framework::EntityLogic* parentEntity, const Platform::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace Corvel
