// EntityCatapult: a lobbed shot (onager, onager boss). It flies to the point it was aimed at and
// explodes there on the other side's units, dealing no direct damage; the smoke puff plays and
// the shot leaves when the puff ends. Off the camera view it leaves without exploding.
#pragma once
#include "battle/effects/EntityEffectLogicBase.h"
#include "battle/entitydata/EntityDataBallisticObject.h"

namespace Corvel::Platform {
class Transform;
}

namespace Corvel {

class EntityCatapult : public EntityEffectLogicBase {
 public:
  // Null while shown with a wrong record.
  EntityDataBallisticObject* entityDataBallisticObject() const { return data_; }

  void OnInit(const Platform::UserData& userData) override;
  void OnShow(const Platform::UserData& userData) override;
  void OnHide(bool isShutdown, const Platform::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  // The explosion at the target point; called by the update on arrival.
  void BallisticObjectHit();
  bool HasHit() const { return hasHit; }

 private:
  EntityDataBallisticObject* data_ = nullptr;
  Platform::Transform* img = nullptr;
  Platform::Transform* startPoint = nullptr;
  Platform::Transform* endPoint = nullptr;
  Platform::SkeletonAnimation* hitSpine = nullptr;
  Platform::Vector2 targetV;
  bool hasHit = false;
};

}  // namespace Corvel
