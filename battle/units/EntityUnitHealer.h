// EntityUnitHealer: a unit that heals instead of shooting: it walks to the most wounded ally in
// reach and heals it by its damage on each "atk" event; with nobody wounded it stands idle.
#pragma once
#include "battle/units/EntityUnitArcher.h"

namespace Corvel {

class EntityUnitHealer : public EntityUnitArcher {
 public:
  void UpdateTargetEntity() override;
  // The target is healed by this unit's damage; with no target nothing happens.
  void HealTarget();

 protected:
  void OnAtkEvent() override { HealTarget(); }
};

}  // namespace Corvel
