// RefreshUnitPowerLevelCellEventArgs: redraw the in-battle upgrade cells.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(RefreshUnitPowerLevelCellEventArgs,
                  (),
                  (),
                  ())

}  // namespace Corvel
