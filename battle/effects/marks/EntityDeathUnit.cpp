/*
 * Supplies the record check for the death puff; the base OnShow plays the animation only when it
 * passes.
 */
#include "battle/effects/marks/EntityDeathUnit.h"

#include "platform/framework/EntityLogic.h"

namespace Corvel {

CORVEL_REGISTER_ENTITY_LOGIC(EntityDeathUnit)

bool EntityDeathUnit::AcceptShowRecord() {
  record_ = AcceptRecord<EntityDataDeathUnit>("show entity with EntityDataDeathUnit failed");
  return record_ != nullptr;
}

}  // namespace Corvel
