/*
 * Gives an entity logic typed access to its entity, and reparents its transform when that entity
 * is attached or detached.
 */
#include "platform/framework/EntityLogic.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/Entity.h"

namespace Corvel::Platform::Framework {

Framework::Entity* EntityLogic::Entity() const { return static_cast<Framework::Entity*>(instance()); }

void EntityLogic::OnAttachTo(EntityLogic* parentEntity, Transform* parentTransform, const UserData& userData) {
  if (parentTransform) CachedTransform().SetParent(parentTransform, true);
}

void EntityLogic::OnDetachFrom(EntityLogic* parentEntity, const UserData& userData) {
  auto* entity = Entity();
  // Without an entity, a group or a helper root, the object stays under its current parent.
  if (entity && entity->Group() && entity->Group()->helperRoot())
    CachedTransform().SetParent(&entity->Group()->helperRoot()->transform(), true);
}

}  // namespace Corvel::Platform::Framework
