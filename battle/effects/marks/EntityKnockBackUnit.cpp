/*
 * Picks one of two skeletons from the record's unit id, plays its animation once and hides the
 * mark at the end. It builds directly on the effect base because the one-shot mark handles a
 * single fixed skeleton.
 */
#include "battle/effects/marks/EntityKnockBackUnit.h"

#include "platform/engine/GameObject.h"
#include "platform/framework/EntityLogic.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Corvel {

CORVEL_REGISTER_ENTITY_LOGIC(EntityKnockBackUnit)

using namespace Platform;

void EntityKnockBackUnit::OnInit(const UserData& userData) {
  EntityEffectLogicBase::OnInit(userData);
  enemySpine_ = FindSkeleton("knock_back_enemy_spine");
  unitSpine_ = FindSkeleton("knock_back_unit_spine");
  SetPausedSkeletons({"knock_back_enemy_spine", "knock_back_unit_spine"});
}

void EntityKnockBackUnit::OnShow(const UserData& userData) {
  EntityEffectLogicBase::OnShow(userData);
  // Both go dark before the record is checked, so a skeleton from an earlier show cannot stay
  // visible beside the new one or after a rejected record.
  for (SkeletonAnimation* spine : {enemySpine_, unitSpine_})
    if (spine != nullptr) spine->gameObject().SetActive(false);
  record_ = AcceptRecord<EntityDataKnockBackUnit>("show entity with EntityDataKnockBackUnit failed");
  if (record_ == nullptr) return;
  speedUpRate = ShowTimeRate(true);
  ApplyTimeScale(speedUpRate);
  const bool attackerSide = record_->UnitId == AttackerKnockBackId;
  SkeletonAnimation* spine = attackerSide ? enemySpine_ : unitSpine_;
  // Without a skeleton no completion would ever arrive to hide the mark.
  if (spine == nullptr) {
    HideSelf();
    return;
  }
  spine->gameObject().SetActive(true);
  spine->state().ClearTracks();
  spine->SetColor(attackerSide ? Color::White() : Color{1, 0, 0, 1});
  // Subscribed before the animation starts; if SetAnimation yields no entry, the mark is hidden
  // directly instead.
  OnAnimationComplete(spine, [this](TrackEntry&) { HideSelf(); });
  if (spine->state().SetAnimation(0, attackerSide ? "pengzhuang" : "bai", false) == nullptr) HideSelf();
}

}  // namespace Corvel
