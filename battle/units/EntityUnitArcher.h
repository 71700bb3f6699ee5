// EntityUnitArcher: a unit that fires projectiles on the "atk" events of its strike (archer,
// wizard, tower, enemy archer, onager, scorpion, and the archer and onager bosses).
#pragma once
#include "battle/units/EntityUnitLogicBase.h"

namespace Corvel {

class EntityUnitArcher : public EntityUnitLogicBase {
 public:
  void OnInit(const Platform::UserData& userData) override;
  void OnShow(const Platform::UserData& userData) override;
  void OnHide(bool isShutdown, const Platform::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void PlayMove() override;
  void PlayAnticipation() override;
  void PlayStrike() override;
  void StopStrike() override;
  void PlayRecovery() override;
  void OnUnitEvent(Platform::TrackEntry& trackEntry, const Platform::SkeletonEventData& e) override;
  void OnUnitAnimationComplete(Platform::TrackEntry& trackEntry) override;

 protected:
  // What one "atk" event does once counted: fire.
  virtual void OnAtkEvent() { CreateBallisticEntity(atkEventCount); }
};

}  // namespace Corvel
