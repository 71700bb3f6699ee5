/*
 * Times the warning so that its animation ends about when the skill is due. Start sets the delay,
 * Tick reports the moment once, and SkillFired arms the next round.
 */
#include "battle/bosses/BossSkillWarning.h"

#include "platform/skeleton/SkeletonAnimation.h"

namespace Corvel {

void BossSkillWarning::Start(float interval, const Platform::SkeletonAnimation* warningSpine) {
  const bool hasWarning = warningSpine != nullptr && warningSpine->skeletonData() &&
                          warningSpine->skeletonData()->FindAnimation("effect") != nullptr;
  // An interval of 8 s with a 1.5 s animation warns after 6.5 s. An animation longer than the
  // interval makes this negative, and the first Tick warns.
  skillpublicEffectTime = interval - (hasWarning ? warningSpine->AnimationDuration("effect") : 0.0f);
  skillpublicEffectTimer = 0;
  isPlaySkillPublicSpine = false;
}

bool BossSkillWarning::Tick(float elapseSeconds) {
  // No time is counted between the warning and the skill, so the next countdown runs from the
  // moment the skill fires.
  if (isPlaySkillPublicSpine) return false;
  skillpublicEffectTimer += elapseSeconds;
  if (skillpublicEffectTimer < skillpublicEffectTime) return false;
  isPlaySkillPublicSpine = true;
  skillpublicEffectTimer = 0;
  return true;
}

}  // namespace Corvel
