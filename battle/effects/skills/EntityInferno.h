// EntityInferno: one flame of the inferno card (five fan out from our base at once). It flies
// straight along its start-to-end axis, turned by a random whole angle within the config's
// "card_19_shot_angle", and bursts on the first enemy it touches: "boom" plays and every other
// enemy within "card_19_range" takes the damage too. A flame that meets nobody flies on until it
// leaves the camera view. Pause stops the flight only, never the flame's animation.
#pragma once
#include "battle/effects/EntityEffectLogicBase.h"
#include "battle/entitydata/CardSkillEffectData.h"

namespace Corvel::Platform {
class Collider2D;
class Transform;
}  // namespace Corvel::Platform

namespace Corvel {

class EntityUnitLogicBase;

class EntityInferno : public EntityEffectLogicBase {
 public:
  static constexpr float FlightSpeed = 3;
  static constexpr int ShowSoundId = 2034;
  static constexpr int HitSoundId = 2035;

  // Null while shown with a wrong record, and once hidden.
  const EntityDataInferno* entityDataInferno() const { return Control() ? record_ : nullptr; }
  bool isBoom = false;
  // The random turn of this show, in whole degrees.
  int angleOffset() const { return angleOffset_; }
  Platform::SkeletonAnimation* flameSpine() const { return flameSpine_; }

  void OnInit(const Platform::UserData& userData) override;
  void OnShow(const Platform::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  // Called by the unit logic after it has dealt the flame's damage to hitUnit.
  void InfernoHit(EntityUnitLogicBase* hitUnit);

  // The unit logic's hit by a flame: once while the unit stays inside.
  static void HitUnit(EntityUnitLogicBase& unit, Platform::Collider2D& flameCollider);

 private:
  EntityDataInferno* record_ = nullptr;
  Platform::Transform* flame_ = nullptr;
  Platform::Transform* startPoint_ = nullptr;
  Platform::Transform* endPoint_ = nullptr;
  Platform::SkeletonAnimation* flameSpine_ = nullptr;
  int angleOffset_ = 0;
};

}  // namespace Corvel
