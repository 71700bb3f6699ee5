/*
 * Runs the shared life of a one-shot mark: OnInit finds the skeleton named by the look, OnShow
 * lets the subclass check its record, and PlayOnce starts the animation whose completion hides the
 * mark.
 */
#include "battle/effects/marks/EntityOneShotMark.h"

#include "platform/engine/GameObject.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Corvel {

using namespace Platform;

void EntityOneShotMark::OnInit(const UserData& userData) {
  EntityEffectLogicBase::OnInit(userData);
  spine_ = FindSkeleton(look_.spinePath);
  SetPausedSkeletons({look_.spinePath});
}

void EntityOneShotMark::OnShow(const UserData& userData) {
  EntityEffectLogicBase::OnShow(userData);
  if (!AcceptShowRecord()) return;
  // Must be set before PlayOnce, which copies speedUpRate into the animation state.
  speedUpRate = ShowTimeRate(look_.withSpeedBonus);
  PlayOnce(spine_, look_.animation);
}

void EntityOneShotMark::PlayOnce(SkeletonAnimation* spine, const std::string& animation) {
  if (spine == nullptr) {
    // Nothing would ever complete: leave at once rather than stay on the field.
    HideSelf();
    return;
  }
  spine->gameObject().SetActive(true);
  spine->state().ClearTracks();
  spine->state().SetTimeScale(speedUpRate);
  OnAnimationComplete(spine, [this](TrackEntry&) { HideSelf(); });
  auto entry = spine->state().SetAnimation(0, animation, false);
  // No entry means no completion event, so the mark has to hide itself here.
  if (entry == nullptr) {
    HideSelf();
    return;
  }
  entry->SetMixDuration(0);
}

}  // namespace Corvel
