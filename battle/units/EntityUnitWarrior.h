// EntityUnitWarrior: a melee unit (the player's warrior and the enemy warrior) that strikes its
// target on each "atk" event, with an optional splash around the target.
#pragma once
#include "battle/units/EntityUnitLogicBase.h"

namespace Corvel {

class EntityUnitWarrior : public EntityUnitLogicBase {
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
  void StrikeTargetEntity() override;
  void OnUnitEvent(Platform::TrackEntry& trackEntry, const Platform::SkeletonEventData& e) override;
  void OnUnitAnimationComplete(Platform::TrackEntry& trackEntry) override;
};

}  // namespace Corvel
