// BattleFormOurUnitNumEventArgs: the number of own units on the field.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(BattleFormOurUnitNumEventArgs,
                  ((int, OurUnitNum)),
                  (OurUnitNum),
                  ())

}  // namespace Corvel
