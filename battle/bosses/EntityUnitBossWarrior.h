// EntityUnitBossWarrior: the warrior boss. It strikes as a warrior; every skill interval, after
// its warning, it spins once: its sweep box turns a full circle, hitting each of the player's
// units at most once per 1 / AttackSpeed seconds and pushing them away. The sweep runs on the
// frame time handed to the entity and stops while the boss is paused.
#pragma once
#include <map>

#include "battle/bosses/BossSkillWarning.h"
#include "battle/units/EntityUnitWarrior.h"

namespace Corvel::Platform {
class BoxCollider2D;
class Collider2D;
}  // namespace Corvel::Platform

namespace Corvel::Data {
class DataSkill;
class SkillData;
}  // namespace Corvel::Data

namespace Corvel {

class EntityUnitBossWarrior : public EntityUnitWarrior {
 public:
  void OnInit(const Platform::UserData& userData) override;
  void OnShow(const Platform::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  void UseSkill1001();
  void Skill1001Attack(float elapseSeconds);
  // A unit touched by the sweep box (tag "UnitBossPendulum").
  static void SweepHit(EntityUnitLogicBase& victim, Platform::Collider2D& sweep);

  const BIorF& SkillDamage() const { return skillDamage; }
  float SkillKnockbackForce() const { return skillKnockbackForce; }
  const BossSkillWarning& warning() const { return warning_; }
  bool Sweeping() const { return abnormalStates.ReleaseSkill; }

  // Entity id -> seconds since the sweep hit it.
  std::map<int, float> dicAttackedEntity;
  Platform::BoxCollider2D* atkShadow = nullptr;
  Platform::Transform* rootPoint = nullptr;
  float rotationSpeed = 0;
  float time = 0;

  static constexpr int kSkillId = 1001;
  static constexpr float kPushFactor = 250;

 private:
  const Data::DataSkill* dataSkill = nullptr;
  const Data::SkillData* skillData1001 = nullptr;
  BossSkillWarning warning_;
  BIorF skillDamage;
  float skillKnockbackForce = 0;
};

}  // namespace Corvel
