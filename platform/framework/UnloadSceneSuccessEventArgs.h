// UnloadSceneSuccessEventArgs: fired when a scene's objects have been destroyed. Pooled: Create
// takes a record from the ReferencePool; Clear empties it.
#pragma once
#include <string>

#include "platform/core/UserData.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

class UnloadSceneSuccessEventArgs : public EventArgsBase<UnloadSceneSuccessEventArgs> {
 public:
  std::string sceneAssetName;
  UserData userData;

  static UnloadSceneSuccessEventArgs* Create(std::string sceneAssetName, UserData userData) {
    auto* e = ReferencePool::Acquire<UnloadSceneSuccessEventArgs>();
    e->sceneAssetName = std::move(sceneAssetName);
    e->userData = std::move(userData);
    return e;
  }
  void Clear() override { *this = UnloadSceneSuccessEventArgs(); }
};

}  // namespace Corvel::Platform::Framework
