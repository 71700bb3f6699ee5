// LoadAssetSuccessEventArgs<Self>: shared shape of the framework's "asset read" events (config,
// dictionary, data table): the asset name, the load duration in seconds and the caller's user
// data. Pooled: Create takes a record from the ReferencePool; Clear empties it.
#pragma once
#include <string>

#include "platform/core/UserData.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

template <typename Self>
class LoadAssetSuccessEventArgs : public EventArgsBase<Self> {
 public:
  std::string assetName;
  float duration = 0;
  UserData userData;

  static Self* Create(std::string assetName, float duration, UserData userData) {
    Self* e = ReferencePool::Acquire<Self>();
    e->assetName = std::move(assetName);
    e->duration = duration;
    e->userData = std::move(userData);
    return e;
  }
  void Clear() override {
    assetName.clear();
    duration = 0;
    userData.reset();
  }
};

}  // namespace Corvel::Platform::Framework
