// BattleFormOurUnitMaxNumChangeEventArgs: the cap on own units changed.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(BattleFormOurUnitMaxNumChangeEventArgs,
                  ((int, OurUnitMaxNum)),
                  (OurUnitMaxNum),
                  ())

}  // namespace Corvel
