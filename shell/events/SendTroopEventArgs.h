// SendTroopEventArgs: A request to spawn one unit.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(SendTroopEventArgs,
                  ((int, UnitId), (bool, IsEnemy)),
                  (UnitId, IsEnemy),
                  ())

}  // namespace Corvel
