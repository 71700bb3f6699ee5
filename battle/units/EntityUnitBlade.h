// EntityUnitBlade: a melee unit whose blades spin around it (the child "atk_shadow", one turn per
// second per point of AttackSpeed). Its damage comes from the blade colliders (tag "UnitBlade")
// touching enemies, not from animation events; its looping strike lasts while the target stays
// in range and ends through Recovery once the target reaches the last 0.01 of it.
#pragma once
#include "battle/units/EntityUnitLogicBase.h"

namespace Corvel {

class EntityUnitBlade : public EntityUnitLogicBase {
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

  // A blade collider of `blade` touching `victim` (tag "UnitBlade"): once per collider while it
  // stays inside.
  static void HitUnit(EntityUnitLogicBase& victim, Platform::Collider2D& bladeCollider);

  Platform::Transform* atkShadow = nullptr;

 protected:
  // The axe boss fights with the same hooks but has no spinning shadow.
  virtual bool SpinsShadow() const { return true; }
};

}  // namespace Corvel
