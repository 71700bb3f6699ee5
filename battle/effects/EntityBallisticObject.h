// EntityBallisticObject: a straight projectile (arrows, bolts, boss shots). It flies from its
// muzzle towards the point it was aimed at, never turning except at a ricochet, and leaves the
// battle when it hits or leaves the camera view. The unit it touches deals the direct damage
// (its trigger handler); the projectile then adds its area damage and ricochets or hides.
#pragma once
#include "battle/control/UnitBody.h"
#include "battle/entitydata/EntityDataBallisticObject.h"
#include "battle/effects/EntityEffectLogicBase.h"

namespace Corvel::Platform {
class Transform;
class SkeletonAnimation;
}  // namespace Corvel::Platform

namespace Corvel {

class EntityUnitLogicBase;
class LevelControl;

class EntityBallisticObject : public EntityEffectLogicBase {
 public:
  // Null while shown with a wrong record.
  EntityDataBallisticObject* entityDataBallisticObject() const { return data_; }

  void OnInit(const Platform::UserData& userData) override;
  void OnShow(const Platform::UserData& userData) override;
  void OnHide(bool isShutdown, const Platform::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  // The unit logic reports a touch after dealing the direct damage; canRicochet only on the
  // other side.
  void BallisticObjectHit(EntityUnitLogicBase* hitUnit, bool canRicochet);
  void Ricochet(EntityUnitLogicBase* hitUnit);

  Platform::Vector2 HitPointPosition() const;
  UnitBody Body() const;

  Platform::Transform* beHitPoint = nullptr;
  int lastRicochetNum = -1;
  bool hasHit = false;
  bool isBoxCollider2D = false;
  float ignoreBodyDistance = -1;
  float BoxCollider2DWidth = -1;
  float BoxCollider2DHeight = -1;

 private:
  void Orient();
  // The scorpion boss's heavy shot pushes the unit it hit away and shows the knock-back mark.
  void PushAway(LevelControl& control, EntityUnitLogicBase* hitUnit);
  void ShowExplosion(LevelControl& control, int shotId, float explodeSize);

  EntityDataBallisticObject* data_ = nullptr;
  Platform::Transform* img = nullptr;
  Platform::Transform* startPoint = nullptr;
  Platform::Transform* endPoint = nullptr;
  Platform::SkeletonAnimation* hitSpine = nullptr;
  Platform::Vector2 targetV;
};

}  // namespace Corvel
