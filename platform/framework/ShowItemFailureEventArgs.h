// ShowItemFailureEventArgs: fired when an item could not be shown (unknown group, missing or broken
// template, logic class that can not be made), with the reason. Pooled: Create takes a record from
// the ReferencePool; Clear empties it.
#pragma once
#include <string>
#include <typeindex>

#include "platform/core/UserData.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

class ShowItemFailureEventArgs : public EventArgsBase<ShowItemFailureEventArgs> {
 public:
  int itemId = 0;
  std::string itemAssetName;
  std::string itemGroupName;
  std::type_index itemLogicType = typeid(void);
  std::string errorMessage;
  UserData userData;

  static ShowItemFailureEventArgs* Create(int itemId, std::string itemAssetName, std::string itemGroupName,
                                          std::type_index itemLogicType, std::string errorMessage, UserData userData) {
    auto* e = ReferencePool::Acquire<ShowItemFailureEventArgs>();
    e->itemId = itemId;
    e->itemAssetName = std::move(itemAssetName);
    e->itemGroupName = std::move(itemGroupName);
    e->itemLogicType = itemLogicType;
    e->errorMessage = std::move(errorMessage);
    e->userData = std::move(userData);
    return e;
  }
  void Clear() override { *this = ShowItemFailureEventArgs(); }
};

}  // namespace Corvel::Platform::Framework
