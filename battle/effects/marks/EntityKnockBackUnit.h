// EntityKnockBackUnit: the mark of a knock-back. A defender's knock-back of its attacker (unit id
// -1) plays the enemy-side "pengzhuang"; every other push plays the unit-side "bai" tinted red.
// Only the skeleton that plays is shown; the mark hides when it completes.
#pragma once
#include "battle/effects/EntityEffectLogicBase.h"
#include "battle/entitydata/EntityDataKnockBackUnit.h"

namespace Corvel {

class EntityKnockBackUnit : public EntityEffectLogicBase {
 public:
  static constexpr int AttackerKnockBackId = -1;

  EntityDataKnockBackUnit* entityDataKnockBackUnit() const { return Control() ? record_ : nullptr; }
  Platform::SkeletonAnimation* enemySpine() const { return enemySpine_; }
  Platform::SkeletonAnimation* unitSpine() const { return unitSpine_; }

  void OnInit(const Platform::UserData& userData) override;
  void OnShow(const Platform::UserData& userData) override;

 private:
  EntityDataKnockBackUnit* record_ = nullptr;
  Platform::SkeletonAnimation* enemySpine_ = nullptr;
  Platform::SkeletonAnimation* unitSpine_ = nullptr;
};

}  // namespace Corvel
