// BattlingFormUnitNumChangeEventArgs: units were added to the battling form. Declared for
// completeness: nothing fires or hears it.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(BattlingFormUnitNumChangeEventArgs,
                  ((int, UnitNumAdded)),
                  (UnitNumAdded),
                  ())

}  // namespace Corvel
