// LoadSceneUpdateEventArgs: progress (0 to 1) of a scene being loaded. Pooled: Create takes a
// record from the ReferencePool; Clear empties it.
#pragma once
#include <string>

#include "platform/core/UserData.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

class LoadSceneUpdateEventArgs : public EventArgsBase<LoadSceneUpdateEventArgs> {
 public:
  std::string sceneAssetName;
  float progress = 0;
  UserData userData;

  static LoadSceneUpdateEventArgs* Create(std::string sceneAssetName, float progress, UserData userData) {
    auto* e = ReferencePool::Acquire<LoadSceneUpdateEventArgs>();
    e->sceneAssetName = std::move(sceneAssetName);
    e->progress = progress;
    e->userData = std::move(userData);
    return e;
  }
  void Clear() override { *this = LoadSceneUpdateEventArgs(); }
};

}  // namespace Corvel::Platform::Framework
