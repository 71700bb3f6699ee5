// EntityLogic: base of the game's entity logics (units, projectiles, drops). It is a component
// on the entity's instance object; the entity component calls its hooks (see InstanceLogic)
// and, for attachments, OnAttachTo / OnAttached when a child is attached to a parent and
// OnDetachFrom / OnDetached when it is detached. The base OnAttachTo moves the object under the
// parent's transform (keeping its world position); the base OnDetachFrom moves it back under its
// group's root.
#pragma once
#include "platform/framework/InstanceLogic.h"
#include "platform/framework/LogicRegistry.h"

namespace Corvel::Platform {
class Transform;
}

namespace Corvel::Platform::Framework {

class Entity;

class EntityLogic : public InstanceLogic {
 public:
  // Null before the first show.
  Framework::Entity* Entity() const;

  virtual void OnAttached(EntityLogic* childEntity, Transform* parentTransform, const UserData& userData) {}
  virtual void OnDetached(EntityLogic* childEntity, const UserData& userData) {}
  virtual void OnAttachTo(EntityLogic* parentEntity, Transform* parentTransform, const UserData& userData);
  virtual void OnDetachFrom(EntityLogic* parentEntity, const UserData& userData);
};

// Entity logic classes by name and by type, for shows that name their class.
using EntityLogicRegistry = LogicRegistry<EntityLogic>;

}  // namespace Corvel::Platform::Framework

// Registers an entity logic class under its name:  CORVEL_REGISTER_ENTITY_LOGIC(EntityUnitWarrior)
#define CORVEL_REGISTER_ENTITY_LOGIC(Type) CORVEL_REGISTER_LOGIC(::Corvel::Platform::Framework::EntityLogic, Type)
