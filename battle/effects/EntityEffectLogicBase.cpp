/*
 * Gives effect entities one cycle from show to hide around control_, the controller of the
 * accepted record. OnShow clears it, the subclass sets it through AcceptRecord, and only then can
 * ShowTimeRate read the battle and HideSelf work; OnHide clears it again. Pausing acts on two
 * things at once: speedUpRate, which subclasses can multiply into their movement, and the time
 * scale of the listed skeletons.
 */
#include "battle/effects/EntityEffectLogicBase.h"

#include "battle/control/LevelControl.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Corvel {

using namespace Platform;

void EntityEffectLogicBase::OnInit(const UserData& userData) { EntityLogicEx::OnInit(userData); }

// speedUpRate is not reset here: a subclass has to set it, or a reuse after a paused hide would
// keep 0.
void EntityEffectLogicBase::OnShow(const UserData& userData) {
  EntityLogicEx::OnShow(userData);
  control_ = nullptr;
  hideRequested_ = false;
  isPause_ = false;
}

void EntityEffectLogicBase::OnHide(bool isShutdown, const UserData& userData) {
  RemoveAnimationHandlers();
  control_ = nullptr;
  EntityLogicEx::OnHide(isShutdown, userData);
}

std::nullptr_t EntityEffectLogicBase::RejectRecord(const std::string& errorText) {
  // AcceptRecord has already set this when a subclass refuses the record on a check of its own.
  control_ = nullptr;
  Log::Error(errorText, Id());
  return nullptr;
}

float EntityEffectLogicBase::ShowTimeRate(bool withSpeedBonus) const {
  if (control_ == nullptr) return 1;
  const LevelBattlingData& battle = control_->levelBattlingData;
  float rate = battle.inSpeedUp ? 1.5f : 1.0f;
  // Both together give 1.5 * 3 = 4.5.
  if (withSpeedBonus && battle.gameSpeedBonusNum > 0) rate *= 3;
  return rate;
}

SkeletonAnimation* EntityEffectLogicBase::FindSkeleton(const std::string& childPath) {
  Transform* child = transform().Find(childPath);
  return child ? child->gameObject().GetComponent<SkeletonAnimation>() : nullptr;
}

void EntityEffectLogicBase::SetPausedSkeletons(const std::vector<std::string>& childPaths) {
  // A second call replaces the list rather than adding to it.
  pausedSkeletons_.clear();
  for (const std::string& path : childPaths) {
    if (SkeletonAnimation* spine = FindSkeleton(path)) pausedSkeletons_.push_back(spine);
  }
}

void EntityEffectLogicBase::ApplyTimeScale(float scale) {
  for (SkeletonAnimation* spine : pausedSkeletons_) spine->state().SetTimeScale(scale);
}

void EntityEffectLogicBase::Pause() {
  isPause_ = true;
  // The old rate is not kept, so Resume has to be given the one to go on with.
  speedUpRate = 0;
  ApplyTimeScale(0);
}

void EntityEffectLogicBase::Resume(float speedUpMulti) {
  isPause_ = false;
  speedUpRate = speedUpMulti;
  ApplyTimeScale(speedUpMulti);
}

void EntityEffectLogicBase::SpeedUp(float speedUpMulti) {
  speedUpRate = speedUpMulti;
  ApplyTimeScale(speedUpMulti);
}

void EntityEffectLogicBase::OnAnimationComplete(SkeletonAnimation* spine, std::function<void(TrackEntry&)> handler) {
  if (spine == nullptr) return;
  completeHandlers_.emplace_back(spine, spine->state().AddCompleteHandler(std::move(handler)));
}

void EntityEffectLogicBase::RemoveAnimationHandlers() {
  // Without the removal each reuse would add one more handler to the same skeleton.
  for (auto& [spine, id] : completeHandlers_) spine->state().RemoveHandler(id);
  completeHandlers_.clear();
}

void EntityEffectLogicBase::HideSelf() {
  if (control_ == nullptr || hideRequested_ || !Available()) return;
  // Set before the call, so a HideSelf reached from within HideEntity does nothing.
  hideRequested_ = true;
  control_->HideEntity(Id());
}

}  // namespace Corvel
