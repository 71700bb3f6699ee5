/*
 * Swaps the archer's targeting for FindLowestHealthEntity and its shot for a heal, resolving the
 * target again at each event so that a missing one is skipped.
 */
#include "battle/units/EntityUnitHealer.h"

#include "battle/control/LevelControl.h"
#include "platform/framework/EntityLogic.h"

namespace Corvel {

CORVEL_REGISTER_ENTITY_LOGIC(EntityUnitHealer)

void EntityUnitHealer::UpdateTargetEntity() {
  if (!IsActiveUnit()) return;
  SetTarget(Control()->FindLowestHealthEntity(this, IsEnemy()));
}

void EntityUnitHealer::HealTarget() {
  if (EntityUnitLogicBase* target = TargetEntity()) target->BeHealed(Damage());
}

}  // namespace Corvel
