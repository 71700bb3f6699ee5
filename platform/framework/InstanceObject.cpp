#include "platform/framework/InstanceObject.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/framework/PooledInstance.h"

namespace Corvel::Platform::Framework {

InstanceObject::InstanceObject(std::string assetName, GameObject* instance, PooledInstance* record)
    : ObjectBase(std::move(assetName)), instance_(instance), record_(record), alive_(record->aliveToken()) {}

bool InstanceObject::alive() const { return *alive_ && !instance_->IsDestroyed(); }

void InstanceObject::Release(bool isShutdown) {
  // At shutdown the world owns (and may already have dropped) every object.
  if (!isShutdown && alive()) instance_->world().Destroy(instance_);
}

}  // namespace Corvel::Platform::Framework
