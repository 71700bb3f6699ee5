// EntityBrick: a brick placed from the level map (the brick and the big brick). It neither moves
// nor attacks; it takes hits and dies. Its sprite is the current episode's brick sprite.
#pragma once
#include "battle/units/EntityUnitLogicBase.h"

namespace Corvel {

class EntityBrick : public EntityUnitLogicBase {
 public:
  void OnInit(const Platform::UserData& userData) override;
  void OnShow(const Platform::UserData& userData) override;
  void OnHide(bool isShutdown, const Platform::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void PlayMove() override {}
  void PlayAnticipation() override {}
  void PlayStrike() override {}
  void StopStrike() override {}
  void PlayRecovery() override {}
  void OnUnitEvent(Platform::TrackEntry& trackEntry, const Platform::SkeletonEventData& e) override {}
  void OnUnitAnimationComplete(Platform::TrackEntry& trackEntry) override {}

  Platform::SpriteRenderer* unitSprite = nullptr;
};

}  // namespace Corvel
