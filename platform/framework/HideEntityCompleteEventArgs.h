// HideEntityCompleteEventArgs: fired when an entity has been hidden and its instance went back to
// its group's pool. Pooled: Create takes a record from the ReferencePool; Clear empties it.
#pragma once
#include <string>

#include "platform/core/UserData.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

class InstanceGroup;

class HideEntityCompleteEventArgs : public EventArgsBase<HideEntityCompleteEventArgs> {
 public:
  int entityId = 0;
  std::string entityAssetName;
  InstanceGroup* entityGroup = nullptr;
  UserData userData;

  static HideEntityCompleteEventArgs* Create(int entityId, std::string entityAssetName, InstanceGroup* entityGroup,
                                             UserData userData) {
    auto* e = ReferencePool::Acquire<HideEntityCompleteEventArgs>();
    e->entityId = entityId;
    e->entityAssetName = std::move(entityAssetName);
    e->entityGroup = entityGroup;
    e->userData = std::move(userData);
    return e;
  }
  void Clear() override { *this = HideEntityCompleteEventArgs(); }
};

}  // namespace Corvel::Platform::Framework
