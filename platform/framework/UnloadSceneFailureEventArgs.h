// UnloadSceneFailureEventArgs: fired when a scene could not be unloaded (not loaded, or still
// loading). Pooled: Create takes a record from the ReferencePool; Clear empties it.
#pragma once
#include <string>

#include "platform/core/UserData.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

class UnloadSceneFailureEventArgs : public EventArgsBase<UnloadSceneFailureEventArgs> {
 public:
  std::string sceneAssetName;
  UserData userData;

  static UnloadSceneFailureEventArgs* Create(std::string sceneAssetName, UserData userData) {
    auto* e = ReferencePool::Acquire<UnloadSceneFailureEventArgs>();
    e->sceneAssetName = std::move(sceneAssetName);
    e->userData = std::move(userData);
    return e;
  }
  void Clear() override { *this = UnloadSceneFailureEventArgs(); }
};

}  // namespace Corvel::Platform::Framework
