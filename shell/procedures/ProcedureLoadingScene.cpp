/*
 * Takes the game from one scene to the next. OnEnter unloads the old scenes and forms, looks up
 * the row for "NextSceneId" and starts the load; the result comes back as an event, and the
 * success handler sets loadSceneCompleted. OnUpdate waits for that flag and then enters the
 * procedure named in the row. The procedure that switches here must have stored the scene id on
 * the owner beforehand.
 */
#include "shell/procedures/ProcedureLoadingScene.h"

#include "data/modules/DataScene.h"
#include "platform/core/Log.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/FsmBase.h"
#include "platform/framework/LoadSceneDependencyAssetEventArgs.h"
#include "platform/framework/LoadSceneFailureEventArgs.h"
#include "platform/framework/LoadSceneSuccessEventArgs.h"
#include "platform/framework/LoadSceneUpdateEventArgs.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/ProcedureRegistry.h"
#include "platform/framework/SceneComponent.h"
#include "platform/framework/UIComponent.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/forms/UIExtension.h"

namespace Corvel {

CORVEL_REGISTER_PROCEDURE(ProcedureLoadingScene, "Corvel.ProcedureLoadingScene")

using Platform::Log;
using Platform::UserDataIs;
using namespace Platform::Framework;

void ProcedureLoadingScene::SubscribeSceneEvents(bool subscribe) {
  auto apply = [&](int id, EventHandler handler) {
    if (subscribe) GameEntry::Event->Subscribe(id, std::move(handler));
    else GameEntry::Event->Unsubscribe(id, handler);
  };
  apply(LoadSceneSuccessEventArgs::EventId(), EventHandler(this, &ProcedureLoadingScene::OnLoadSceneSuccess));
  apply(LoadSceneFailureEventArgs::EventId(), EventHandler(this, &ProcedureLoadingScene::OnLoadSceneFailure));
  apply(LoadSceneUpdateEventArgs::EventId(), EventHandler(this, &ProcedureLoadingScene::OnLoadSceneUpdate));
  apply(LoadSceneDependencyAssetEventArgs::EventId(),
        EventHandler(this, &ProcedureLoadingScene::OnLoadSceneDependencyAsset));
}

void ProcedureLoadingScene::OnEnter(Owner& owner) {
  ProcedureBase::OnEnter(owner);
  loadingSceneId = -1;
  loadSceneCompleted = false;
  // Done before LoadScene is called, so no result of the load can be missed.
  SubscribeSceneEvents(true);

  for (const auto& name : GameEntry::Scene->GetLoadedSceneAssetNames()) GameEntry::Scene->UnloadScene(name);
  UIExtension::CloseDownloadForm(*GameEntry::UI);
  GameEntry::UI->CloseAllLoadedUIForms();

  // ProcedureMenu and ProcedureLevel copy this id from the change-scene event; ProcedurePreload
  // stores 2.
  loadingSceneId = owner.GetData("NextSceneId");
  auto* dataScene = GameEntry::Data->GetData<Data::DataScene>();
  sceneData = dataScene ? dataScene->GetSceneData(loadingSceneId) : nullptr;
  // An unknown id starts no load, and the null sceneData keeps OnUpdate from going on.
  if (sceneData == nullptr) {
    Log::Warning("Can not can scene data id :'{0}'.", loadingSceneId);
    return;
  }
  // Passing this as user data lets the handlers below tell their own load from one started
  // elsewhere.
  GameEntry::Scene->LoadScene(std::string(sceneData->AssetPath()), 0, this);
}

void ProcedureLoadingScene::OnUpdate(Owner& owner, float elapseSeconds, float realElapseSeconds) {
  ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  if (!loadSceneCompleted || sceneData == nullptr) return;
  // The row holds the name without its prefix: "ProcedureMenu" becomes "Corvel.ProcedureMenu", the
  // name under which that procedure is registered.
  std::string procedureName = fmt::format("Corvel.{0}", sceneData->Procedure());
  // Two conditions are needed: the type must be registered under the name, and the procedure
  // component must actually hold that procedure.
  if (ProcedureComponent::FindProcedureType(procedureName) && GameEntry::Procedure->HasProcedure(procedureName)) {
    ChangeProcedure(owner, procedureName);
    return;
  }
  Log::Warning("Can not change state,scene procedure '{0}' error, from scene '{1}.{2}'.", sceneData->Procedure(),
               sceneData->Id(), sceneData->AssetPath());
}

void ProcedureLoadingScene::OnLeave(Owner& owner, bool isShutdown) {
  ProcedureBase::OnLeave(owner, isShutdown);
  loadingSceneId = -1;
  SubscribeSceneEvents(false);
}

void ProcedureLoadingScene::OnLoadSceneSuccess(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<LoadSceneSuccessEventArgs*>(&e);
  if (ne == nullptr || !UserDataIs(ne->userData, this)) return;
  Log::Info("Load scene '{0}' OK.", ne->assetName);
  // Only a flag is set here; the switch waits for OnUpdate, so OnLeave does not unsubscribe these
  // handlers during event delivery.
  loadSceneCompleted = true;
}

void ProcedureLoadingScene::OnLoadSceneFailure(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<LoadSceneFailureEventArgs*>(&e);
  if (ne == nullptr || !UserDataIs(ne->userData, this)) return;
  // The flag stays false after a failure, so this phase does not go on to the next procedure.
  Log::Error("Load scene '{0}' failure, error message '{1}'.", ne->assetName, ne->errorMessage);
}

void ProcedureLoadingScene::OnLoadSceneUpdate(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<LoadSceneUpdateEventArgs*>(&e);
  if (ne == nullptr || !UserDataIs(ne->userData, this)) return;
  // The progress is a fraction, so 0.5 is logged as "50.00%".
  Log::Info("Load scene '{0}' update, progress '{1}'.", ne->sceneAssetName, fmt::format("{:.2f}%", ne->progress * 100));
}

void ProcedureLoadingScene::OnLoadSceneDependencyAsset(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<LoadSceneDependencyAssetEventArgs*>(&e);
  if (ne == nullptr || !UserDataIs(ne->userData, this)) return;
  Log::Info("Load scene '{0}' dependency asset '{1}', count '{2}/{3}'.", ne->sceneAssetName, ne->dependencyAssetName,
            ne->loadedCount, ne->totalCount);
}

}  // namespace Corvel
