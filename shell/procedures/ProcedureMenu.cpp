/*
 * Waits in the menu until a change-scene event arrives. The handler stores the wanted scene id on
 * the owner and raises a flag; the next update switches to ProcedureLoadingScene, which reads the
 * id on entry. Events are subscribed on entry and unsubscribed on leaving, so requests count only
 * while the menu is active.
 */
#include "shell/procedures/ProcedureMenu.h"

#include "platform/framework/EventComponent.h"
#include "platform/framework/FsmBase.h"
#include "platform/framework/OpenUIFormSuccessEventArgs.h"
#include "platform/framework/ProcedureRegistry.h"
#include "shell/assets/SoundExtension.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/ChangeSceneEventArgs.h"
#include "shell/procedures/ProcedureLoadingScene.h"

namespace Corvel {

CORVEL_REGISTER_PROCEDURE(ProcedureMenu, "Corvel.ProcedureMenu")

using namespace Platform::Framework;

void ProcedureMenu::OnEnter(Owner& owner) {
  ProcedureBase::OnEnter(owner);
  procedureOwner = &owner;
  // If this object is entered again, a flag left from the last visit would make the first update
  // leave at once.
  changeScene = false;
  GameEntry::Event->Subscribe(OpenUIFormSuccessEventArgs::EventId(), EventHandler(this, &ProcedureMenu::OnOpenUIFormSuccess));
  GameEntry::Event->Subscribe(ChangeSceneEventArgs::EventId(), EventHandler(this, &ProcedureMenu::OnChangeScene));
}

void ProcedureMenu::OnUpdate(Owner& owner, float elapseSeconds, float realElapseSeconds) {
  ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  if (changeScene) ChangeProcedure<ProcedureLoadingScene>(owner);
}

void ProcedureMenu::OnLeave(Owner& owner, bool isShutdown) {
  ProcedureBase::OnLeave(owner, isShutdown);
  SoundExtension::StopMusic(*GameEntry::Sound);
  GameEntry::Event->Unsubscribe(OpenUIFormSuccessEventArgs::EventId(), EventHandler(this, &ProcedureMenu::OnOpenUIFormSuccess));
  GameEntry::Event->Unsubscribe(ChangeSceneEventArgs::EventId(), EventHandler(this, &ProcedureMenu::OnChangeScene));
}

void ProcedureMenu::OnOpenUIFormSuccess(const void*, GameEventArgs&) {}

void ProcedureMenu::OnChangeScene(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<ChangeSceneEventArgs*>(&e);
  if (ne == nullptr) return;
  changeScene = true;
  // Has to be stored before the switch, because the loading procedure reads it in its OnEnter.
  if (procedureOwner) procedureOwner->SetData("NextSceneId", ne->SceneId);
}

}  // namespace Corvel
