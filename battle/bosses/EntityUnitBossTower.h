// EntityUnitBossTower: the tower boss. It shoots as an archer; every skill interval, after its
// warning, it drops binding drops on up to ten of the player's units at random.
#pragma once
#include "battle/bosses/BossSkillWarning.h"
#include "battle/units/EntityUnitArcher.h"

namespace Corvel::Data {
class DataSkill;
class SkillData;
}  // namespace Corvel::Data

namespace Corvel {

class EntityUnitBossTower : public EntityUnitArcher {
 public:
  void OnInit(const Platform::UserData& userData) override;
  void OnShow(const Platform::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  void UseSkill1002();
  const BossSkillWarning& warning() const { return warning_; }

  static constexpr int kSkillId = 1002;
  static constexpr int kMaxDrops = 10;
  static constexpr float kDropHeight = 5;

 private:
  const Data::DataSkill* dataSkill = nullptr;
  const Data::SkillData* skillData1002 = nullptr;
  BossSkillWarning warning_;
};

}  // namespace Corvel
