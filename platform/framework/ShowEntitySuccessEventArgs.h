// ShowEntitySuccessEventArgs: fired when an entity has been shown: the entity, its logic class, the
// seconds the show took and the caller's user data. Pooled: Create takes a record from the
// ReferencePool; Clear empties it.
#pragma once
#include <typeindex>

#include "platform/core/UserData.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

class Entity;

class ShowEntitySuccessEventArgs : public EventArgsBase<ShowEntitySuccessEventArgs> {
 public:
  Framework::Entity* entity = nullptr;
  std::type_index entityLogicType = typeid(void);
  float duration = 0;
  UserData userData;

  static ShowEntitySuccessEventArgs* Create(Framework::Entity* entity, std::type_index entityLogicType, float duration,
                                            UserData userData) {
    auto* e = ReferencePool::Acquire<ShowEntitySuccessEventArgs>();
    e->entity = entity;
    e->entityLogicType = entityLogicType;
    e->duration = duration;
    e->userData = std::move(userData);
    return e;
  }
  void Clear() override { *this = ShowEntitySuccessEventArgs(); }
};

}  // namespace Corvel::Platform::Framework
