// ShowEntityFailureEventArgs: fired when an entity could not be shown (unknown group, missing or
// broken template, logic class that can not be made), with the reason. Pooled: Create takes a
// record from the ReferencePool; Clear empties it.
#pragma once
#include <string>
#include <typeindex>

#include "platform/core/UserData.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

class ShowEntityFailureEventArgs : public EventArgsBase<ShowEntityFailureEventArgs> {
 public:
  int entityId = 0;
  std::string entityAssetName;
  std::string entityGroupName;
  std::type_index entityLogicType = typeid(void);
  std::string errorMessage;
  UserData userData;

  static ShowEntityFailureEventArgs* Create(int entityId, std::string entityAssetName, std::string entityGroupName,
                                            std::type_index entityLogicType, std::string errorMessage,
                                            UserData userData) {
    auto* e = ReferencePool::Acquire<ShowEntityFailureEventArgs>();
    e->entityId = entityId;
    e->entityAssetName = std::move(entityAssetName);
    e->entityGroupName = std::move(entityGroupName);
    e->entityLogicType = entityLogicType;
    e->errorMessage = std::move(errorMessage);
    e->userData = std::move(userData);
    return e;
  }
  void Clear() override { *this = ShowEntityFailureEventArgs(); }
};

}  // namespace Corvel::Platform::Framework
