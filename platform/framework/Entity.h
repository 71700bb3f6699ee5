// Entity: the framework's record on an entity instance object: serial id, asset name, group and
// the entity logic that drives it. Parent and child attachments are kept by the EntityComponent
// (GetParentEntity, GetChildEntities), so a destroyed instance leaves no dangling links.
#pragma once
#include "platform/framework/EntityGroup.h"
#include "platform/framework/PooledInstance.h"

namespace Corvel::Platform::Framework {

class EntityLogic;

class Entity : public PooledInstance {
 public:
  EntityLogic* Logic() const;
};

}  // namespace Corvel::Platform::Framework
