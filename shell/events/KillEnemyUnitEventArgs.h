// KillEnemyUnitEventArgs: an enemy unit was killed. Declared for completeness: nothing fires or
// hears it.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(KillEnemyUnitEventArgs,
                  ((Platform::UserData, UserData)),
                  (),
                  ())

}  // namespace Corvel
