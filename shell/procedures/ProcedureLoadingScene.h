// ProcedureLoadingScene: unloads the scenes and forms of the last phase, loads the scene whose
// row id is "NextSceneId", then enters the procedure that the scene row names.
#pragma once
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ProcedureBase.h"

namespace Corvel {

namespace Data {
class SceneData;
}

class ProcedureLoadingScene : public Platform::Framework::ProcedureBase {
 public:
  using Owner = Platform::Framework::ProcedureOwner;
  using GameEventArgs = Platform::Framework::GameEventArgs;

  void OnEnter(Owner& owner) override;
  void OnUpdate(Owner& owner, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(Owner& owner, bool isShutdown) override;

  bool loadSceneCompleted = false;
  const Data::SceneData* sceneData = nullptr;
  int loadingSceneId = -1;

 private:
  void SubscribeSceneEvents(bool subscribe);
  void OnLoadSceneSuccess(const void* sender, GameEventArgs& e);
  void OnLoadSceneFailure(const void* sender, GameEventArgs& e);
  void OnLoadSceneUpdate(const void* sender, GameEventArgs& e);
  void OnLoadSceneDependencyAsset(const void* sender, GameEventArgs& e);
};

}  // namespace Corvel
