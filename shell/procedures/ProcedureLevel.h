// ProcedureLevel: the game's main loop in the game scene. It owns the battle controller
// (LevelControl) from entry to exit, hands it the scaled and real frame time every frame, turns
// the screens' requests into calls on it, and saves and releases it on leaving.
//
// One frame (a fixed 0.02 s step headless) runs, in this order:
//   1. physics: each unit's turning and walking (FixedUpdate), the Box2D step, and the trigger
//      layer's enter / stay / exit callbacks, pairs in collider creation order (Physics2D, first
//      engine system of the frame);
//   2. input dispatch and the scene components' Update and routines;
//   3. tweens (engine order 50), so events their callbacks fire are delivered this frame;
//   4. the framework components by priority: pending entity shows complete (the resource
//      component, in request order: a show asked for in a frame completes at the start of the
//      next one), entity updates (in show order), queued events (in firing order), the unit state
//      machines (in creation order), then this procedure, which steps LevelControl;
//   5. skeleton timelines (engine order 150): "atk" events and animation completions;
//   6. drawing.
// Queued events come after the entity updates: the start-up relies on load events reaching their
// handlers in the frame the loads complete.
#pragma once
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ProcedureBase.h"

namespace Corvel {

class LevelControl;

class ProcedureLevel : public Platform::Framework::ProcedureBase {
 public:
  using Owner = Platform::Framework::ProcedureOwner;
  using GameEventArgs = Platform::Framework::GameEventArgs;

  void OnEnter(Owner& owner) override;
  void OnUpdate(Owner& owner, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(Owner& owner, bool isShutdown) override;

  Owner* procedureOwner = nullptr;
  bool changeScene = false;
  LevelControl* levelControl = nullptr;

 private:
  void SubscribeEvents(bool subscribe);
  void OnChangeScene(const void* sender, GameEventArgs& e);
  void OnChangeBattleState(const void* sender, GameEventArgs& e);
  void OnSendTroop(const void* sender, GameEventArgs& e);
  void OnBattleUnitUpgrade(const void* sender, GameEventArgs& e);
  void OnLoadLevel(const void* sender, GameEventArgs& e);
  void OnLevelSpeedUp(const void* sender, GameEventArgs& e);
  void OnPauseSettleLevel(const void* sender, GameEventArgs& e);
  void OnOpenMainFormSuccess(const void* sender, GameEventArgs& e);
  void OnLoadBossLevel(const void* sender, GameEventArgs& e);
};

}  // namespace Corvel
