// ShowItemSuccessEventArgs: fired when an item has been shown: the item, its logic class, the
// seconds the show took and the caller's user data. Pooled: Create takes a record from the
// ReferencePool; Clear empties it.
#pragma once
#include <typeindex>

#include "platform/core/UserData.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

class Item;

class ShowItemSuccessEventArgs : public EventArgsBase<ShowItemSuccessEventArgs> {
 public:
  Framework::Item* item = nullptr;
  std::type_index itemLogicType = typeid(void);
  float duration = 0;
  UserData userData;

  static ShowItemSuccessEventArgs* Create(Framework::Item* item, std::type_index itemLogicType, float duration,
                                          UserData userData) {
    auto* e = ReferencePool::Acquire<ShowItemSuccessEventArgs>();
    e->item = item;
    e->itemLogicType = itemLogicType;
    e->duration = duration;
    e->userData = std::move(userData);
    return e;
  }
  void Clear() override { *this = ShowItemSuccessEventArgs(); }
};

}  // namespace Corvel::Platform::Framework
