// BattleFoodChangeEventArgs: the battle's food total changed.
#pragma once
#include "shell/events/EventArgsDeclaration.h"
#include "shell/util/BIorF.h"

namespace Corvel {

CORVEL_EVENT_ARGS(BattleFoodChangeEventArgs,
                  ((BIorF, CurrentFoodNumSum)),
                  (CurrentFoodNumSum),
                  ())

}  // namespace Corvel
