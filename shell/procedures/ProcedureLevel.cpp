/*
 * Runs a battle by passing frame time and game events on to a LevelControl, which OnEnter creates
 * and OnLeave releases. Most handlers translate one event into calls on that controller. A scene
 * change is handled in two steps: the handler stores the scene id on the owner and raises
 * changeScene, and the next update switches to ProcedureLoadingScene. A null levelControl means
 * that no level is running, so the code that uses the controller tests for it first.
 */
#include "shell/procedures/ProcedureLevel.h"

#include "battle/control/LevelControl.h"
#include "battle/control/LevelManager.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/FsmBase.h"
#include "platform/framework/ProcedureRegistry.h"
#include "platform/framework/ReferencePool.h"
#include "shell/assets/SoundExtension.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/BattleUnitUpgradeEventArgs.h"
#include "shell/events/ChangeBattleStateEventArgs.h"
#include "shell/events/ChangeSceneEventArgs.h"
#include "shell/events/LevelSpeedUpEventArgs.h"
#include "shell/events/LoadBossLevelEventArgs.h"
#include "shell/events/LoadLevelEventArgs.h"
#include "shell/events/OpenMainFormSuccessEventArgs.h"
#include "shell/events/PauseSettleLevelEventArgs.h"
#include "shell/events/SendTroopEventArgs.h"
#include "platform/ui/Slider.h"
#include "shell/forms/UIUpdateResourceForm.h"
#include "shell/procedures/ProcedureLoadingScene.h"
#include "shell/util/CameraControl.h"

namespace Corvel {

// ProcedureLoadingScene builds this name from the scene row, so the string has to match "Corvel."
// plus the row's procedure.
CORVEL_REGISTER_PROCEDURE(ProcedureLevel, "Corvel.ProcedureLevel")

using namespace Platform;
using namespace Platform::Framework;

void ProcedureLevel::OnEnter(Owner& owner) {
  ProcedureBase::OnEnter(owner);
  World* world = World::Current();
  GameObject* managerObject = world ? world->Find("LevelManager") : nullptr;
  auto* levelManager = managerObject ? managerObject->GetComponent<LevelManager>() : nullptr;
  // Without a LevelManager nothing is created or subscribed; levelControl stays null, and OnLeave
  // then has nothing to undo.
  if (levelManager == nullptr) {
    Log::Error("Can not find LevelPathManager instance in scene");
    return;
  }
  GameObject* cameraObject = world->Find("GameCamera");
  auto* cameraControl = cameraObject ? cameraObject->GetComponent<CameraControl>() : nullptr;
  if (cameraControl == nullptr) Log::Error("The game scene has no 'GameCamera' with a CameraControl.");
  levelControl = LevelControl::Create(levelManager, cameraControl);
  // Subscribed before the controller's own OnEnter, so events fired while the level starts up find
  // their handlers.
  SubscribeEvents(true);
  procedureOwner = &owner;
  changeScene = false;
  levelControl->OnEnter();
}

void ProcedureLevel::OnUpdate(Owner& owner, float elapseSeconds, float realElapseSeconds) {
  ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  if (changeScene) {
    // Leaving runs OnLeave at once, so the controller is already released below.
    ChangeProcedure<ProcedureLoadingScene>(owner);
    return;
  }
  if (levelControl) levelControl->Update(elapseSeconds, realElapseSeconds);
}

void ProcedureLevel::OnLeave(Owner& owner, bool isShutdown) {
  ProcedureBase::OnLeave(owner, isShutdown);
  // Comes before the levelControl check, so player data is saved even when the level could not
  // start.
  if (GameEntry::Data)
    if (auto* dataPlayer = GameEntry::Data->GetData<Data::DataPlayer>()) dataPlayer->SaveData();
  if (levelControl == nullptr) return;
  // Handlers are removed first, so no event can reach the controller while it is being shut down
  // and released.
  SubscribeEvents(false);
  levelControl->Quick();
  if (GameEntry::Sound) SoundExtension::StopMusic(*GameEntry::Sound);
  ReferencePool::Release(levelControl);
  // The released object belongs to the pool again; the null keeps OnUpdate and the handlers from
  // touching it.
  levelControl = nullptr;
}

// One table serves both directions, so a handler added to it is also removed on leaving.
// Unsubscribing passes newly built handlers, so it relies on EventHandler comparing equal for the
// same object and method.
void ProcedureLevel::SubscribeEvents(bool subscribe) {
  if (GameEntry::Event == nullptr) return;
  const std::pair<int, EventHandler> handlers[] = {
      {ChangeSceneEventArgs::EventId(), EventHandler(this, &ProcedureLevel::OnChangeScene)},
      {ChangeBattleStateEventArgs::EventId(), EventHandler(this, &ProcedureLevel::OnChangeBattleState)},
      {SendTroopEventArgs::EventId(), EventHandler(this, &ProcedureLevel::OnSendTroop)},
      {BattleUnitUpgradeEventArgs::EventId(), EventHandler(this, &ProcedureLevel::OnBattleUnitUpgrade)},
      {LoadLevelEventArgs::EventId(), EventHandler(this, &ProcedureLevel::OnLoadLevel)},
      {LevelSpeedUpEventArgs::EventId(), EventHandler(this, &ProcedureLevel::OnLevelSpeedUp)},
      {PauseSettleLevelEventArgs::EventId(), EventHandler(this, &ProcedureLevel::OnPauseSettleLevel)},
      {OpenMainFormSuccessEventArgs::EventId(), EventHandler(this, &ProcedureLevel::OnOpenMainFormSuccess)},
      {LoadBossLevelEventArgs::EventId(), EventHandler(this, &ProcedureLevel::OnLoadBossLevel)},
  };
  for (const auto& [id, handler] : handlers) {
    if (subscribe)
      GameEntry::Event->Subscribe(id, handler);
    else
      GameEntry::Event->Unsubscribe(id, handler);
  }
}

// Only records the request: switching here would run OnLeave, which unsubscribes the handlers and
// releases the controller, in the middle of event delivery. If two requests arrive before the next
// update, the later scene id wins.
void ProcedureLevel::OnChangeScene(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<ChangeSceneEventArgs*>(&e);
  if (ne == nullptr) return;
  changeScene = true;
  if (procedureOwner) procedureOwner->SetData("NextSceneId", ne->SceneId);
}

void ProcedureLevel::OnChangeBattleState(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<ChangeBattleStateEventArgs*>(&e);
  if (ne == nullptr || levelControl == nullptr) return;
  levelControl->ChangeBattleState(ne->TargetState);
}

void ProcedureLevel::OnSendTroop(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<SendTroopEventArgs*>(&e);
  if (ne == nullptr || levelControl == nullptr) return;
  // For an enemy only the unit id comes from the event; the vector and the enemy type are fixed
  // here.
  if (ne->IsEnemy)
    levelControl->CreateEnemyUnit(ne->UnitId, Vector2{0, 2}, EnemyType::Brick);
  else
    levelControl->CreateOurUnit(ne->UnitId, false);
}

void ProcedureLevel::OnBattleUnitUpgrade(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<BattleUnitUpgradeEventArgs*>(&e);
  if (ne == nullptr || levelControl == nullptr) return;
  levelControl->UpdateBattlingEffect(ne->UnitId, ne->AttrUpgradeType, ne->UnitAttrValue);
}

void ProcedureLevel::OnLoadLevel(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<LoadLevelEventArgs*>(&e);
  if (ne == nullptr || levelControl == nullptr) return;
  // The level is described first, so the controller already holds the new values when it is told
  // to enter Battling.
  levelControl->SetLevelInfo(ne->LevelType, ne->Episode, ne->LevelNum, ne->BossMainLineLevel);
  levelControl->ChangeBattleState(BattleState::Battling);
}

void ProcedureLevel::OnLevelSpeedUp(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<LevelSpeedUpEventArgs*>(&e);
  if (ne == nullptr || levelControl == nullptr) return;
  levelControl->SpeedUp(ne->SpeedUpMulti);
}

void ProcedureLevel::OnPauseSettleLevel(const void*, GameEventArgs& e) {
  if (dynamic_cast<PauseSettleLevelEventArgs*>(&e) == nullptr || levelControl == nullptr) return;
  levelControl->PauseSettleLevel();
}

void ProcedureLevel::OnOpenMainFormSuccess(const void*, GameEventArgs& e) {
  if (dynamic_cast<OpenMainFormSuccessEventArgs*>(&e) == nullptr) return;
  World* world = World::Current();
  // Removes the progress bar that ProcedurePreload left on screen. The bar is searched for because
  // no pointer to it is handed over; when there is none, nothing happens.
  if (auto* bar = world ? world->FindObjectOfType<UIUpdateResourceForm>(true) : nullptr)
    world->Destroy(&bar->gameObject());
}

void ProcedureLevel::OnLoadBossLevel(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<LoadBossLevelEventArgs*>(&e);
  if (ne == nullptr || levelControl == nullptr) return;
  // Same order as in OnLoadLevel: the boss level's values first, then the state change.
  levelControl->SetBossLevelInfo(ne->BossMainLineLevel, ne->LevelType, ne->Tier, ne->LevelNum);
  levelControl->ChangeBattleState(BattleState::Battling);
}

}  // namespace Corvel
