#include "battle/effects/EntityBallisticObject.h"

#include <cmath>

#include "battle/control/LevelControl.h"
#include "battle/entitydata/EffectMarkData.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/EntityLogic.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Corvel {

CORVEL_REGISTER_ENTITY_LOGIC(EntityBallisticObject)

using namespace Platform;

void EntityBallisticObject::OnInit(const UserData& userData) {
  EntityLogicEx::OnInit(userData);
  img = transform().Find("img");
  startPoint = transform().Find("img/start_point");
  endPoint = transform().Find("img/end_point");
  beHitPoint = transform().Find("img/be_hit_point");
  Transform* hit = transform().Find("hit_spine");
  hitSpine = hit ? hit->gameObject().GetComponent<SkeletonAnimation>() : nullptr;
}

void EntityBallisticObject::OnShow(const UserData& userData) {
  EntityLogicEx::OnShow(userData);
  data_ = dynamic_cast<EntityDataBallisticObject*>(m_EntityData);
  if (data_ == nullptr || data_->LevelControl == nullptr || !data_->SourceUnitData) {
    data_ = nullptr;
    Log::Error("Entity Ballistic object '{0}' entity data invaild.", Id());
    return;
  }
  // Projectiles take the speed-up alone, never the speed bonus, until the controller's next call.
  speedUpRate = data_->LevelControl->levelBattlingData.inSpeedUp ? 1.5f : 1.0f;
  isPause_ = false;
  transform().SetLocalPosition(data_->Position());
  if (hitSpine != nullptr) {
    hitSpine->state().ClearTracks();
    hitSpine->gameObject().SetActive(false);
  }
  Orient();
  lastRicochetNum = -1;
  hasHit = false;
  const Vector3 scale = transform().localScale();
  ignoreBodyDistance = 0;
  isBoxCollider2D = false;
  if (auto* box = gameObject().GetComponent<BoxCollider2D>()) {
    ignoreBodyDistance = box->size().x * 0.5f * 1.41421f;
    isBoxCollider2D = true;
    BoxCollider2DWidth = box->size().x * scale.x;
    BoxCollider2DHeight = box->size().y * scale.y;
  }
  ignoreBodyDistance *= scale.x;
}

void EntityBallisticObject::OnHide(bool isShutdown, const UserData& userData) {
  EntityLogicEx::OnHide(isShutdown, userData);
  data_ = nullptr;
}

void EntityBallisticObject::Orient() {
  targetV = data_->TargetPos - transform().position().XY();
  if (startPoint == nullptr || endPoint == nullptr) return;
  Vector2 a = (endPoint->localPosition() - startPoint->localPosition()).XY();
  float lengths = a.Magnitude() * targetV.Magnitude();
  float angle = 0;
  if (lengths >= 1e-15f) angle = std::acos(std::clamp(Vector2::Dot(a, targetV) / lengths, -1.0f, 1.0f)) * 57.29578f;
  transform().SetLocalEulerAngles({0, 0, a.x * targetV.y - a.y * targetV.x > 0 ? angle : -angle});
}

void EntityBallisticObject::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityLogicEx::OnUpdate(elapseSeconds, realElapseSeconds);
  if (data_ == nullptr || isPause_) return;
  Vector2 direction = targetV.Magnitude() > 1e-5f ? targetV.Normalized() : Vector2{};
  Vector3 position = transform().position();
  float step = data_->SourceUnitData->ProjectileSpeed * data_->ProjectileSpeedMultiple * speedUpRate * elapseSeconds;
  Vector2 next = position.XY() + direction * step;
  transform().SetPosition({next.x, next.y, 0});
  if (!LevelControl::IsPosInCamera(next)) HideSelf();
}

void EntityBallisticObject::BallisticObjectHit(EntityUnitLogicBase* hitUnit, bool canRicochet) {
  if (data_ == nullptr || hitUnit == nullptr) return;
  LevelControl& control = *data_->LevelControl;
  const BattlingUnit& source = *data_->SourceUnitData;
  if (data_->BombReady) {
    control.ExplodeOnHit(data_->IsEnemy, hitUnit, data_->BombArea, data_->BombDamage);
    ShowExplosion(data_->BombArea);
  } else if (source.AreaDamageRadius > 0) {
    control.ExplodeOnHit(data_->IsEnemy, hitUnit, source.AreaDamageRadius, BIorF(source.Attack));
    ShowExplosion(source.AreaDamageRadius);
  }
  // The area damage may have ended the level and hidden this projectile with it.
  if (data_ == nullptr) return;
  if (lastRicochetNum > 0 && canRicochet) {
    --lastRicochetNum;
    hasHit = false;
    Ricochet(hitUnit);
  } else {
    HideSelf();
  }
}

void EntityBallisticObject::ShowExplosion(float explodeSize) {
  const auto& booms = EntityDataBallisticObject::Ballistic2Boom();
  auto boom = booms.find(data_->EntityId);
  if (boom == booms.end()) return;
  float factor = Platform::ValueOr(EntityDataBallisticObject::BoomScale(), boom->second, 1.0f);
  Vector2 at = transform().position().XY();
  auto* record = EntityDataBoomObject::Create(data_->LevelControl, at, Vector3::One() * (explodeSize * factor));
  data_->LevelControl->CreateBoomEntity(boom->second, record);
}

void EntityBallisticObject::Ricochet(EntityUnitLogicBase* hitUnit) {
  EntityUnitLogicBase* next = data_->LevelControl->FindNearestEntity(hitUnit, data_->IsEnemy);
  if (next == nullptr) {
    HideSelf();
    return;
  }
  data_->TargetPos = next->Position2D();
  data_->TargetEntity = next->Handle();
  data_->TargetEntityId = next->Id();
  Orient();
}

Vector2 EntityBallisticObject::HitPointPosition() const {
  return (beHitPoint ? beHitPoint->position() : transform().position()).XY();
}

UnitBody EntityBallisticObject::Body() const {
  return UnitBody{.entityId = Id(),
                  .centre = HitPointPosition(),
                  .ignoreBodyDistance = ignoreBodyDistance,
                  .isCircle = false,
                  .isBox = isBoxCollider2D,
                  .boxWidth = BoxCollider2DWidth,
                  .boxHeight = BoxCollider2DHeight};
}

void EntityBallisticObject::HideSelf() {
  if (data_ != nullptr && Available()) data_->LevelControl->HideEntity(Id());
}

void EntityBallisticObject::Pause() {
  isPause_ = true;
  speedUpRate = 0;
  if (hitSpine != nullptr) hitSpine->state().SetTimeScale(0);
}

void EntityBallisticObject::Resume(float speedUpMulti) {
  isPause_ = false;
  SpeedUp(speedUpMulti);
}

void EntityBallisticObject::SpeedUp(float speedUpMulti) {
  speedUpRate = speedUpMulti;
  if (hitSpine != nullptr) hitSpine->state().SetTimeScale(speedUpMulti);
}

}  // namespace Corvel
