// ProcedureMenu: the menu scene's phase; a change-scene request moves on to scene loading.
#pragma once
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ProcedureBase.h"

namespace Corvel {

class ProcedureMenu : public Platform::Framework::ProcedureBase {
 public:
  using Owner = Platform::Framework::ProcedureOwner;
  using GameEventArgs = Platform::Framework::GameEventArgs;

  void OnEnter(Owner& owner) override;
  void OnUpdate(Owner& owner, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(Owner& owner, bool isShutdown) override;

  Owner* procedureOwner = nullptr;
  bool changeScene = false;

 private:
  void OnOpenUIFormSuccess(const void* sender, GameEventArgs& e);
  void OnChangeScene(const void* sender, GameEventArgs& e);
};

}  // namespace Corvel
