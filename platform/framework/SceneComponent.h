// SceneComponent: loads scenes (JSON files: one object-template root node, or
// {"roots": [nodes...]}) into their own world scene handle, and unloads them. A load completes
// on a later frame: the roots are built inactive, given the scene's handle, then activated (so
// their components Awake, and Start on the next update). Progress and results are reported with
// LoadSceneUpdate / LoadSceneSuccess / LoadSceneFailure events; unloading destroys the roots at
// once and reports UnloadSceneSuccess or UnloadSceneFailure. A scene may list
// "dependencies" (asset names): they load through the resource component before the roots are
// built, each arrival reported by LoadSceneDependencyAsset; one that fails fails the scene.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/UserData.h"
#include "platform/framework/Asset.h"
#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/GameEventArgs.h"

namespace Corvel::Platform::Framework {

class SceneComponent : public FrameworkComponent {
 public:
  SceneComponent();
  ~SceneComponent() override;

  // A scene already loaded or loading is refused with a failure event.
  void LoadScene(const std::string& sceneAssetName, int priority = 0, UserData userData = {});
  void UnloadScene(const std::string& sceneAssetName, UserData userData = {});

  // In load order.
  std::vector<std::string> GetLoadedSceneAssetNames() const;
  std::vector<std::string> GetLoadingSceneAssetNames() const { return loading_; }
  std::vector<std::string> GetUnloadingSceneAssetNames() const { return {}; }
  bool SceneIsLoaded(const std::string& sceneAssetName) const { return FindLoaded(sceneAssetName) != nullptr; }
  bool SceneIsLoading(const std::string& sceneAssetName) const;
  // Unloading completes within UnloadScene, so no scene is ever seen unloading.
  bool SceneIsUnloading(const std::string& sceneAssetName) const { return false; }
  // World scene handle of a loaded scene; -1 when it is not loaded.
  int GetSceneHandle(const std::string& sceneAssetName) const;

  int Priority() const override { return 60; }

 private:
  struct LoadedScene {
    std::string assetName;
    int handle;
  };
  const LoadedScene* FindLoaded(const std::string& sceneAssetName) const;
  void OnSceneAssetLoaded(const std::string& sceneAssetName, const AssetPtr& asset, float startTime,
                          const UserData& userData);
  void Fail(const std::string& sceneAssetName, const std::string& message, const UserData& userData);
  // The parsed scene, or a discarded value (with the reason) when the file is not a scene.
  static Json ParseScene(const std::string& text, std::string& error);
  void LoadDependencies(const std::string& sceneAssetName, Json scene, float startTime, const UserData& userData);
  // Ends the load: builds the scene and reports success, or reports why it could not.
  void Complete(const std::string& sceneAssetName, const Json& scene, float startTime, const UserData& userData);
  // Builds the roots into a new scene handle; -1 (with the reason) when one cannot be built.
  int Instantiate(const std::string& sceneAssetName, const Json& scene, std::string& error);
  void Fire(GameEventArgs* e);

  std::vector<LoadedScene> loaded_;
  std::vector<std::string> loading_;
  std::shared_ptr<bool> alive_;
};

}  // namespace Corvel::Platform::Framework
