/*
 * Narrows the base record's logic pointer to EntityLogic, with no runtime check.
 */
#include "platform/framework/Entity.h"

#include "platform/framework/EntityLogic.h"

namespace Corvel::Platform::Framework {

EntityLogic* Entity::Logic() const { return static_cast<EntityLogic*>(PooledInstance::Logic()); }

}  // namespace Corvel::Platform::Framework
