// EntityUnitBossAxe: the axe boss. It fights with the blade's hooks (a looping strike whose axe
// colliders deal the damage) but without the spinning shadow; every skill interval, after its
// warning, it blasts the ground around where it appeared and pulls the player's units in.
#pragma once
#include "battle/bosses/BossSkillWarning.h"
#include "battle/units/EntityUnitBlade.h"

namespace Corvel::Data {
class DataSkill;
class SkillData;
}  // namespace Corvel::Data

namespace Corvel {

class EntityUnitBossAxe : public EntityUnitBlade {
 public:
  void OnInit(const Platform::UserData& userData) override;
  void OnShow(const Platform::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  void UseSkill1004();
  // An axe collider touching `victim` (tag "UnitBossAxe"): once per collider while it stays inside.
  static void AxeHit(EntityUnitLogicBase& victim, Platform::Collider2D& axe);
  const BossSkillWarning& warning() const { return warning_; }

  Platform::SkeletonAnimation* skillSpine = nullptr;
  // How far the blast pulls a unit, in world units.
  float SkillGravitationForce = 0.9f;

  static constexpr int kSkillId = 1004;
  static constexpr float kPullReach = 1.2f;
  static constexpr float kPullSeconds = 0.2f;
  static constexpr float kCloseEnough = 0.16f;

 protected:
  bool SpinsShadow() const override { return false; }

 private:
  const Data::DataSkill* dataSkill = nullptr;
  const Data::SkillData* skillData1004 = nullptr;
  BossSkillWarning warning_;
};

}  // namespace Corvel
