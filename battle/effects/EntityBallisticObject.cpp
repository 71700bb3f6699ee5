/*
 * Moves a shot in a straight line each frame and resolves its hit. OnShow accepts the record,
 * places the shot and lets Orient derive targetV, the course that OnUpdate follows until the shot
 * leaves the camera view. BallisticObjectHit, called from outside, adds area damage and push, then
 * hides the shot or lets Ricochet write a new target into the record and aim again. data_ is set
 * only between an accepted show and the hide.
 */
#include "battle/effects/EntityBallisticObject.h"

#include <algorithm>
#include <cmath>

#include "battle/control/LevelControl.h"
#include "battle/effects/ProjectileOrientation.h"
#include "battle/entitydata/EffectMarkData.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/EntityLogic.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Corvel {

CORVEL_REGISTER_ENTITY_LOGIC(EntityBallisticObject)

using namespace Platform;

void EntityBallisticObject::OnInit(const UserData& userData) {
  EntityEffectLogicBase::OnInit(userData);
  img = transform().Find("img");
  startPoint = transform().Find("img/start_point");
  endPoint = transform().Find("img/end_point");
  beHitPoint = transform().Find("img/be_hit_point");
  hitSpine = FindSkeleton("hit_spine");
  SetPausedSkeletons({"hit_spine"});
}

void EntityBallisticObject::OnShow(const UserData& userData) {
  EntityEffectLogicBase::OnShow(userData);
  static const std::string kInvalid = "Entity Ballistic object '{0}' entity data invaild.";
  data_ = AcceptRecord<EntityDataBallisticObject>(kInvalid);
  // A record without its source unit is refused as well, since OnUpdate and the hit read speed and
  // attack from it.
  if (data_ != nullptr && !data_->SourceUnitData) data_ = RejectRecord(kInvalid);
  if (data_ == nullptr) return;
  // Projectiles take the speed-up alone, never the speed bonus, until the controller's next call.
  speedUpRate = ShowTimeRate(false);
  transform().SetLocalPosition(data_->Position());
  if (hitSpine != nullptr) {
    hitSpine->state().ClearTracks();
    hitSpine->gameObject().SetActive(false);
  }
  Orient();
  // Each show starts without ricochets: unless a value above 0 is set after this, the first hit
  // hides the shot.
  lastRicochetNum = -1;
  hasHit = false;
  const Vector3 scale = transform().localScale();
  ignoreBodyDistance = 0;
  isBoxCollider2D = false;
  if (auto* box = gameObject().GetComponent<BoxCollider2D>()) {
    // For a square box this is half the diagonal; the x scale follows below. A width of 0.4 at
    // scale 2 gives about 0.57.
    ignoreBodyDistance = box->size().x * 0.5f * 1.41421f;
    isBoxCollider2D = true;
    BoxCollider2DWidth = box->size().x * scale.x;
    BoxCollider2DHeight = box->size().y * scale.y;
  }
  ignoreBodyDistance *= scale.x;
}

void EntityBallisticObject::OnHide(bool isShutdown, const UserData& userData) {
  EntityEffectLogicBase::OnHide(isShutdown, userData);
  data_ = nullptr;
}

void EntityBallisticObject::Orient() { targetV = OrientTowards(transform(), startPoint, endPoint, data_->TargetPos); }

void EntityBallisticObject::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityLogicEx::OnUpdate(elapseSeconds, realElapseSeconds);
  if (data_ == nullptr || IsPause()) return;
  // A course too short to normalise gives a zero direction, so the shot stands still instead of
  // dividing by a near-zero length.
  Vector2 direction = targetV.Magnitude() > 1e-5f ? targetV.Normalized() : Vector2{};
  Vector3 position = transform().position();
  // Speed 10, multiple 1 and rate 1.5 over 0.02 seconds give a step of 0.3.
  float step = data_->SourceUnitData->ProjectileSpeed * data_->ProjectileSpeedMultiple * speedUpRate * elapseSeconds;
  Vector2 next = position.XY() + direction * step;
  transform().SetPosition({next.x, next.y, 0});
  if (!data_->LevelControl->IsPosInCamera(next)) HideSelf();
}

void EntityBallisticObject::BallisticObjectHit(EntityUnitLogicBase* hitUnit, bool canRicochet) {
  if (data_ == nullptr || hitUnit == nullptr) return;
  LevelControl& control = *data_->LevelControl;
  // Held here: the area damage may end the battle, which hides this projectile and its record.
  const std::shared_ptr<BattlingUnit> source = data_->SourceUnitData;
  // Copied because ShowExplosion needs it after the damage, when data_ may already be null.
  const int shotId = data_->EntityId;
  const UnitBody centre = hitUnit->Body();
  // A ready bomb replaces the source's own area damage; the two are not added together.
  if (data_->BombReady) {
    const float area = data_->BombArea;
    control.ExplodeOnHit(data_->IsEnemy, centre, area, data_->BombDamage);
    ShowExplosion(control, shotId, area);
  } else if (source->AreaDamageRadius > 0) {
    control.ExplodeOnHit(data_->IsEnemy, centre, source->AreaDamageRadius, BIorF(source->Attack));
    ShowExplosion(control, shotId, source->AreaDamageRadius);
  }
  // The damage above may have hidden the shot and cleared data_, and the steps below read it.
  if (data_ == nullptr) return;
  if (data_->Boss6SkillReady) PushAway(control, hitUnit);
  // With 2 left, two such hits send the shot on and the third hides it.
  if (lastRicochetNum > 0 && canRicochet) {
    --lastRicochetNum;
    hasHit = false;
    Ricochet(hitUnit);
  } else {
    HideSelf();
  }
}

void EntityBallisticObject::PushAway(LevelControl& control, EntityUnitLogicBase* hitUnit) {
  Vector2 d = LevelControl::CalculateVector2BetweenEntities(this, hitUnit).first;
  d = d.Magnitude() > 1e-5f ? d.Normalized() : Vector2{};
  if (hitUnit->Available() && hitUnit->rig != nullptr) hitUnit->rig->AddForce(d * (250 * data_->SkillKnockbackForce));
  // The mark turns from up to the push, signed as the cross product says.
  const Vector2 up{0, 1};
  // The clamp keeps a rounding error just above 1 out of acos, which would return NaN.
  float angle = std::acos(std::clamp(Vector2::Dot(up, d), -1.0f, 1.0f)) * 57.29578f;
  // A zero push would come out of acos as 90 degrees, so it is set to 0.
  if (d.Magnitude() <= 1e-5f) angle = 0;
  // The cross product equals -d.x: a push to the right (1, 0) gives -90, one to the left +90.
  if (up.x * d.y - up.y * d.x < 0) angle = -angle;
  control.CreateKnockBackEntity(transform().position().XY(), {0, 0, angle}, data_->EntityId);
}

void EntityBallisticObject::ShowExplosion(LevelControl& control, int shotId, float explodeSize) {
  const auto& booms = EntityDataBallisticObject::Ballistic2Boom();
  auto boom = booms.find(shotId);
  // A shot id without an entry keeps its damage but shows no explosion.
  if (boom == booms.end()) return;
  float factor = Platform::ValueOr(EntityDataBallisticObject::BoomScale(), boom->second, 1.0f);
  Vector2 at = transform().position().XY();
  control.CreateBoomEntity(boom->second, EntityDataBoomObject::Create(&control, at, Vector3::One() * (explodeSize * factor)));
}

void EntityBallisticObject::Ricochet(EntityUnitLogicBase* hitUnit) {
  EntityUnitLogicBase* next = data_->LevelControl->FindNearestEntity(hitUnit, data_->IsEnemy);
  if (next == nullptr) {
    HideSelf();
    return;
  }
  // Rewritten before Orient, which reads TargetPos. The record must still be set when this method
  // is called.
  data_->TargetPos = next->Position2D();
  data_->TargetEntity = next->Handle();
  data_->TargetEntityId = next->Id();
  Orient();
}

Vector2 EntityBallisticObject::HitPointPosition() const {
  return (beHitPoint ? beHitPoint->position() : transform().position()).XY();
}

// Without a box collider the width and height keep their earlier values, so isBox has to be read
// first.
UnitBody EntityBallisticObject::Body() const {
  return UnitBody{.entityId = Id(),
                  .centre = HitPointPosition(),
                  .ignoreBodyDistance = ignoreBodyDistance,
                  .isCircle = false,
                  .isBox = isBoxCollider2D,
                  .boxWidth = BoxCollider2DWidth,
                  .boxHeight = BoxCollider2DHeight};
}

}  // namespace Corvel
