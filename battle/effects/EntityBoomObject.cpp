/*
 * Shows an explosion by playing one animation and turning its completion into the hide. OnShow
 * needs an accepted record before it asks for the rate or hides, because both go through the
 * controller that the record names. The completion handler is registered anew on each successful
 * show, and the base class drops it on hide.
 */
#include "battle/effects/EntityBoomObject.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/EntityLogic.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/render/SkeletonRenderer.h"

namespace Corvel {

CORVEL_REGISTER_ENTITY_LOGIC(EntityBoomObject)

using namespace Platform;

void EntityBoomObject::OnInit(const UserData& userData) {
  EntityEffectLogicBase::OnInit(userData);
  boomSpine = FindSkeleton("boom_spine");
  boomRenderer = boomSpine ? boomSpine->gameObject().GetComponent<SkeletonRenderer>() : nullptr;
  SetPausedSkeletons({"boom_spine"});
}

void EntityBoomObject::OnShow(const UserData& userData) {
  EntityEffectLogicBase::OnShow(userData);
  data_ = AcceptRecord<EntityDataBoomObject>("show entity with EntityDataBoomUnit failed");
  if (data_ == nullptr) return;
  speedUpRate = ShowTimeRate(true);
  const SkeletonData* skeleton = boomSpine ? boomSpine->skeletonData().get() : nullptr;
  // With nothing to play no completion would ever come, so the entity hides at once instead of
  // staying on screen.
  if (skeleton == nullptr || skeleton->firstAnimation() == nullptr) {
    Log::Error("boom spine has no animation. entityName:{0}", gameObject().name());
    HideSelf();
    return;
  }
  OnAnimationComplete(boomSpine, [this](TrackEntry&) { HideSelf(); });
  // A pooled explosion may have been hidden while paused: it starts at the normal rate.
  boomSpine->state().SetTimeScale(1);
  boomSpine->state().SetAnimation(0, skeleton->firstAnimation()->name, false);
}

void EntityBoomObject::OnHide(bool isShutdown, const UserData& userData) {
  EntityEffectLogicBase::OnHide(isShutdown, userData);
  data_ = nullptr;
}

}  // namespace Corvel
