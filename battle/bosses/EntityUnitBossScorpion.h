// EntityUnitBossScorpion: the scorpion boss. It shoots as an archer; every skill interval it
// warns and charges its next main projectile into the heavy shot that pushes the unit it hits.
#pragma once
#include "battle/units/EntityUnitArcher.h"

namespace Corvel::Data {
class DataSkill;
class SkillData;
}  // namespace Corvel::Data

namespace Corvel {

class EntityUnitBossScorpion : public EntityUnitArcher {
 public:
  void OnInit(const Platform::UserData& userData) override;
  void OnShow(const Platform::UserData& userData) override;

  void UseSkill1006();

  static constexpr int kSkillId = 1006;

 private:
  const Data::DataSkill* dataSkill = nullptr;
  const Data::SkillData* skillData1006 = nullptr;
};

}  // namespace Corvel
