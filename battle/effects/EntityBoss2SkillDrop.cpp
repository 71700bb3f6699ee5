/*
 * Moves the drop in a straight line to a point fixed at show, then decides whether it binds.
 * OnShow stores both ends and the duration, and OnUpdate interpolates between them.
 * OnDropMoveComplete looks the target up again, since it may have moved or gone during the fall.
 */
#include "battle/effects/EntityBoss2SkillDrop.h"

#include "battle/control/LevelControl.h"
#include "battle/entitydata/EffectMarkData.h"
#include "battle/entitydata/EntityDataBallisticObject.h"
#include "battle/entitydata/EnumEntity.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "platform/core/OrderedMap.h"
#include "platform/engine/Transform.h"
#include "platform/framework/EntityLogic.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Corvel {

CORVEL_REGISTER_ENTITY_LOGIC(EntityBoss2SkillDrop)

using namespace Platform;

void EntityBoss2SkillDrop::OnInit(const UserData& userData) {
  EntityEffectLogicBase::OnInit(userData);
  dropSpine = FindSkeleton("drop_spine");
  SetPausedSkeletons({"drop_spine"});
}

void EntityBoss2SkillDrop::OnShow(const UserData& userData) {
  EntityEffectLogicBase::OnShow(userData);
  data_ = AcceptRecord<EntityDataBoss2SkillDrop>("show entity with EntityDataBoss2SkillDrop failed");
  if (data_ == nullptr) return;
  speedUpRate = ShowTimeRate(false);
  if (dropSpine != nullptr) {
    TrackEntryPtr entry = dropSpine->state().SetAnimation(0, "attack", true);
    // Without mixing, "attack" shows its own pose from the start instead of blending out of an
    // earlier animation.
    if (entry) entry->SetMixDuration(0);
  }
  startPos = transform().position().XY();
  const EntityUnitLogicBase* target = data_->LevelControl->FindLiveUnit(data_->TargetEntity);
  // Without a live target both ends are equal, and the drop stays in place until its time is up.
  targetPos = target ? target->Position2D() : startPos;
  // The rate is worked in once, here, and OnUpdate adds plain elapsed time: rate 1.5 gives about
  // 0.27 seconds. A rate of 0 or less counts as 1, which avoids dividing by zero.
  fallDuration = kFallSeconds / (speedUpRate > 0 ? speedUpRate : 1);
  fallTime = 0;
}

void EntityBoss2SkillDrop::OnHide(bool isShutdown, const UserData& userData) {
  EntityEffectLogicBase::OnHide(isShutdown, userData);
  data_ = nullptr;
}

void EntityBoss2SkillDrop::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityEffectLogicBase::OnUpdate(elapseSeconds, realElapseSeconds);
  if (data_ == nullptr || IsPause() || fallTime >= fallDuration) return;
  fallTime += elapseSeconds;
  // Capped at 1 so that a long frame ends on the target point and not beyond it.
  const float progress = fallTime >= fallDuration ? 1.0f : fallTime / fallDuration;
  const Vector2 at = startPos + (targetPos - startPos) * progress;
  transform().SetPosition({at.x, at.y, 0});
  if (progress >= 1.0f) OnDropMoveComplete();
}

void EntityBoss2SkillDrop::OnDropMoveComplete() {
  if (data_ == nullptr) return;
  LevelControl& control = *data_->LevelControl;
  EntityUnitLogicBase* target = control.FindLiveUnit(data_->TargetEntity);
  // A unit that has moved 0.5 is bound; one that has moved 0.7 escapes.
  if (target != nullptr && (target->Position2D() - targetPos).Magnitude() < kBindDistance) {
    const float tie = data_->TieDuration;
    target->InTie(tie);
    const auto boom = static_cast<int>(EnumEntity::Boss2SkillBallisticBoom);
    const float scale = ValueOr(EntityDataBallisticObject::BoomScale(), boom, 1.0f);
    control.CreateBoss2SKillBoomEntity(
        EntityDataBoss2SkillBoomObject::Create(&control, target->HitPointPosition(), Vector3::One() * scale));
  }
  HideSelf();
}

}  // namespace Corvel
