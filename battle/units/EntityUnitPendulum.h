// EntityUnitPendulum: a unit whose body spins on its pivot and swings a head (the axe, the hammer
// and the hammer boss). The head's collider (tag "UnitPendulum") hurts every foe it touches, each
// at most once per 1 / AttackSpeed seconds however long it stays in the swing.
#pragma once
#include <map>

#include "battle/units/EntityUnitLogicBase.h"

namespace Corvel {

class EntityUnitPendulum : public EntityUnitLogicBase {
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
  void UpdateTargetEntity() override;
  void OnUnitEvent(Platform::TrackEntry& trackEntry, const Platform::SkeletonEventData& e) override {}
  void OnUnitAnimationComplete(Platform::TrackEntry& trackEntry) override;

  // The head collider (on the pendulum's great-grandchild) touching `victim`.
  static void HitUnit(EntityUnitLogicBase& victim, Platform::Collider2D& headCollider);

  // Units hit recently (entity id) and the seconds since their hit.
  std::map<int, float> dicAttackedEntity;
};

}  // namespace Corvel
