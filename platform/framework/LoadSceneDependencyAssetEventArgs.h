// LoadSceneDependencyAssetEventArgs: an asset a loading scene depends on has arrived (loaded count
// of total count). Pooled: Create takes a record from the ReferencePool; Clear empties it.
#pragma once
#include <string>

#include "platform/core/UserData.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

class LoadSceneDependencyAssetEventArgs : public EventArgsBase<LoadSceneDependencyAssetEventArgs> {
 public:
  std::string sceneAssetName;
  std::string dependencyAssetName;
  int loadedCount = 0;
  int totalCount = 0;
  UserData userData;

  static LoadSceneDependencyAssetEventArgs* Create(std::string sceneAssetName, std::string dependencyAssetName,
                                                   int loadedCount, int totalCount, UserData userData) {
    auto* e = ReferencePool::Acquire<LoadSceneDependencyAssetEventArgs>();
    e->sceneAssetName = std::move(sceneAssetName);
    e->dependencyAssetName = std::move(dependencyAssetName);
    e->loadedCount = loadedCount;
    e->totalCount = totalCount;
    e->userData = std::move(userData);
    return e;
  }
  void Clear() override { *this = LoadSceneDependencyAssetEventArgs(); }
};

}  // namespace Corvel::Platform::Framework
