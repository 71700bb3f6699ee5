// BossSkillWarning: the countdown of a boss's skill warning. The warning plays the duration of
// the warning animation before the skill comes due (at the interval itself when that animation
// is missing), on the frame time handed to the entity: neither the unit's rate nor its pause
// stop it, so with speed-up on the warning and the skill drift apart.
#pragma once

namespace Corvel::Platform {
class SkeletonAnimation;
}

namespace Corvel {

class BossSkillWarning {
 public:
  // Restarts the countdown for a skill of `interval` seconds.
  void Start(float interval, const Platform::SkeletonAnimation* warningSpine);
  // One frame; true when the warning should play now.
  bool Tick(float elapseSeconds);
  // The skill has fired: the next countdown starts.
  void SkillFired() { isPlaySkillPublicSpine = false; }
  bool Played() const { return isPlaySkillPublicSpine; }

  float skillpublicEffectTimer = 0;
  float skillpublicEffectTime = 0;
  // True while the warning has played and the skill has not yet fired.
  bool isPlaySkillPublicSpine = false;
};

}  // namespace Corvel
