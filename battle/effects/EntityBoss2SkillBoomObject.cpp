/*
 * Keeps a mark on screen for a time taken from the skill data. OnShow loads skillShowTime and
 * starts the first animation; OnUpdate counts the time down at the entity's rate and hides the
 * mark at zero. The animations run beside this and do not end it. A negative skillShowTime means
 * that no countdown is running.
 */
#include "battle/effects/EntityBoss2SkillBoomObject.h"

#include "data/modules/DataSkill.h"
#include "platform/core/Log.h"
#include "platform/framework/EntityLogic.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "shell/entry/GameEntry.h"

namespace Corvel {

CORVEL_REGISTER_ENTITY_LOGIC(EntityBoss2SkillBoomObject)

using namespace Platform;

void EntityBoss2SkillBoomObject::OnInit(const UserData& userData) {
  EntityEffectLogicBase::OnInit(userData);
  boomSpine = FindSkeleton("boom_spine");
  SetPausedSkeletons({"boom_spine"});
}

void EntityBoss2SkillBoomObject::OnShow(const UserData& userData) {
  EntityEffectLogicBase::OnShow(userData);
  // Reset before the record is checked, so a refused record leaves the countdown off.
  skillShowTime = -1;
  data_ = AcceptRecord<EntityDataBoss2SkillBoomObject>("show entity with EntityDataBoomUnit failed");
  if (data_ == nullptr) return;
  speedUpRate = ShowTimeRate(true);
  auto* skills = GameEntry::Data ? GameEntry::Data->GetData<Data::DataSkill>() : nullptr;
  const Data::SkillData* skill = skills ? skills->GetSkillData(kTowerSkillId) : nullptr;
  if (skill == nullptr) Log::Error("Skill {0} is missing: the binding mark leaves at once.", kTowerSkillId);
  // A missing skill gives 0 rather than -1, so the next unpaused update hides the mark.
  skillShowTime = skill ? static_cast<float>(skill->BuffTime()) : 0.0f;
  if (boomSpine != nullptr) {
    boomSpine->state().SetTimeScale(1);
    boomSpine->state().SetAnimation(0, "move", false);
    OnAnimationComplete(boomSpine, [this](TrackEntry& entry) {
      // Only the end of "move" starts "idle"; a completion of "idle" itself changes nothing.
      if (entry.name() == "move" && boomSpine != nullptr) boomSpine->state().SetAnimation(0, "idle", true);
    });
  }
}

void EntityBoss2SkillBoomObject::OnHide(bool isShutdown, const UserData& userData) {
  EntityEffectLogicBase::OnHide(isShutdown, userData);
  data_ = nullptr;
  skillShowTime = -1;
}

void EntityBoss2SkillBoomObject::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityEffectLogicBase::OnUpdate(elapseSeconds, realElapseSeconds);
  if (data_ == nullptr || IsPause() || skillShowTime < 0) return;
  // A time of 3 seconds at rate 1.5 is used up in 2.
  skillShowTime -= speedUpRate * elapseSeconds;
  if (skillShowTime <= 0) HideSelf();
}

}  // namespace Corvel
