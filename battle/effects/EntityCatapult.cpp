/*
 * Flies a shot to a fixed point and explodes there, whether or not a unit still stands on it.
 * OnShow accepts the record and sets the course, OnUpdate moves the shot and calls
 * BallisticObjectHit on arrival, and the end of the hit animation hides it. hasHit separates
 * flight from hit: once it is set, movement stops and no second explosion can follow until the
 * next show.
 */
#include "battle/effects/EntityCatapult.h"

#include <memory>

#include "battle/control/LevelControl.h"
#include "battle/effects/ProjectileOrientation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/EntityLogic.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Corvel {

CORVEL_REGISTER_ENTITY_LOGIC(EntityCatapult)

using namespace Platform;

void EntityCatapult::OnInit(const UserData& userData) {
  EntityEffectLogicBase::OnInit(userData);
  img = transform().Find("img");
  startPoint = transform().Find("img/start_point");
  endPoint = transform().Find("img/end_point");
  hitSpine = FindSkeleton("hit_spine");
  SetPausedSkeletons({"hit_spine"});
}

void EntityCatapult::OnShow(const UserData& userData) {
  EntityEffectLogicBase::OnShow(userData);
  static const std::string kInvalid = "Entity Ballistic object '{0}' entity data invaild.";
  data_ = AcceptRecord<EntityDataBallisticObject>(kInvalid);
  // The source unit supplies speed, radius and attack later, so a record without one is refused.
  if (data_ != nullptr && !data_->SourceUnitData) data_ = RejectRecord(kInvalid);
  if (data_ == nullptr) return;
  speedUpRate = ShowTimeRate(true);
  hasHit = false;
  transform().SetLocalPosition(data_->Position());
  // A hit switches the image off, so a reused entity needs it back on.
  if (img != nullptr) img->gameObject().SetActive(true);
  if (hitSpine != nullptr) {
    hitSpine->state().ClearTracks();
    hitSpine->gameObject().SetActive(false);
    OnAnimationComplete(hitSpine, [this](TrackEntry&) { HideSelf(); });
    hitSpine->state().SetTimeScale(speedUpRate);
  }
  targetV = OrientTowards(transform(), startPoint, endPoint, data_->TargetPos);
}

void EntityCatapult::OnHide(bool isShutdown, const UserData& userData) {
  EntityEffectLogicBase::OnHide(isShutdown, userData);
  data_ = nullptr;
}

void EntityCatapult::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityEffectLogicBase::OnUpdate(elapseSeconds, realElapseSeconds);
  if (data_ == nullptr || IsPause() || hasHit) return;
  const Vector2 position = transform().position().XY();
  const float step = data_->SourceUnitData->ProjectileSpeed * speedUpRate * elapseSeconds;
  const Vector2 toTarget = data_->TargetPos - position;
  // A shot within one step of its point lands on it, whatever the frame length.
  if (toTarget.Magnitude() <= step) {
    transform().SetPosition({data_->TargetPos.x, data_->TargetPos.y, 0});
    BallisticObjectHit();
    return;
  }
  const Vector2 direction = targetV.Magnitude() > 1e-5f ? targetV.Normalized() : Vector2{};
  const Vector2 next = position + direction * step;
  transform().SetPosition({next.x, next.y, 0});
  if (!data_->LevelControl->IsPosInCamera(next)) {
    HideSelf();
    return;
  }
  // With 0.34 left and a step of 0.3 the shot stops 0.04 short, close enough to explode in this
  // frame rather than the next.
  if ((data_->TargetPos - next).Magnitude() <= 0.05f) BallisticObjectHit();
}

void EntityCatapult::BallisticObjectHit() {
  if (data_ == nullptr || hasHit) return;
  // Set before the damage, so a call back into this method during the explosion returns at once.
  hasHit = true;
  if (img != nullptr) img->gameObject().SetActive(false);
  const bool showsPuff = hitSpine != nullptr && hitSpine->skeletonData() && hitSpine->skeletonData()->FindAnimation("yanwu");
  if (showsPuff) {
    // Started before the explosion, which may hide the shot; afterwards this would animate an
    // entity that has already left.
    hitSpine->gameObject().SetActive(true);
    hitSpine->state().SetAnimation(0, "yanwu", false);
  }
  LevelControl& control = *data_->LevelControl;
  // Held here: the explosion may end the battle, which hides this shot and its record.
  const std::shared_ptr<BattlingUnit> source = data_->SourceUnitData;
  control.ExplodeOnHit(data_->IsEnemy, data_->TargetPos, source->AreaDamageRadius, BIorF(source->Attack));
  // Without the puff nothing would end the shot.
  if (!showsPuff) HideSelf();
}

}  // namespace Corvel
