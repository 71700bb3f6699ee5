/*
 * Supplies the record check that the base OnShow runs before it plays the critical-hit animation;
 * another record class stops the show there.
 */
#include "battle/effects/marks/EntityCriticalStrike.h"

#include "platform/framework/EntityLogic.h"

namespace Corvel {

CORVEL_REGISTER_ENTITY_LOGIC(EntityCriticalStrike)

bool EntityCriticalStrike::AcceptShowRecord() {
  record_ = AcceptRecord<EntityDataCriticalStrike>("show entity with EntityDataCriticalStrike failed");
  return record_ != nullptr;
}

}  // namespace Corvel
