// LoadAssetFailureEventArgs<Self>: shared shape of the framework's "asset read failed" events
// (config, dictionary, data table): the asset name, what went wrong and the caller's user data.
// Pooled: Create takes a record from the ReferencePool; Clear empties it.
#pragma once
#include <string>

#include "platform/core/UserData.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

template <typename Self>
class LoadAssetFailureEventArgs : public EventArgsBase<Self> {
 public:
  std::string assetName;
  std::string errorMessage;
  UserData userData;

  static Self* Create(std::string assetName, std::string errorMessage, UserData userData) {
    Self* e = ReferencePool::Acquire<Self>();
    e->assetName = std::move(assetName);
    e->errorMessage = std::move(errorMessage);
    e->userData = std::move(userData);
    return e;
  }
  void Clear() override {
    assetName.clear();
    errorMessage.clear();
    userData.reset();
  }
};

}  // namespace Corvel::Platform::Framework
