// EntityDeathRay: the death-ray card's beam. It stands on the bottom of the battle area under our
// base and plays its animation once; every enemy unit its collider touches takes the record's
// damage once per ray (the unit logic deals it through the "DeathRay" trigger handler registered
// here). The pause interface changes only the flag and the rate, never the beam's animation.
#pragma once
#include "battle/effects/EntityEffectLogicBase.h"
#include "battle/entitydata/CardSkillEffectData.h"

namespace Corvel::Platform {
class Collider2D;
class Transform;
}  // namespace Corvel::Platform

namespace Corvel {

class EntityUnitLogicBase;

class EntityDeathRay : public EntityEffectLogicBase {
 public:
  static constexpr int StartSoundId = 2033;

  // Null while shown with a wrong record, and once hidden.
  const EntityDataDeathRay* entityDataDeathRay() const { return Control() ? record_ : nullptr; }
  Platform::SkeletonAnimation* raySpine() const { return raySpine_; }

  void OnInit(const Platform::UserData& userData) override;
  void OnShow(const Platform::UserData& userData) override;

  // The unit logic's hit by this ray: once while the unit stays inside.
  static void HitUnit(EntityUnitLogicBase& unit, Platform::Collider2D& rayCollider);

 private:
  EntityDataDeathRay* record_ = nullptr;
  Platform::Transform* rayChild_ = nullptr;
  Platform::SkeletonAnimation* raySpine_ = nullptr;
};

}  // namespace Corvel
