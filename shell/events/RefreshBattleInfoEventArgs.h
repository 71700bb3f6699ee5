// RefreshBattleInfoEventArgs: enemies defeated so far.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(RefreshBattleInfoEventArgs,
                  ((int, CurrentDefeatedEnemyCount)),
                  (CurrentDefeatedEnemyCount),
                  ())

}  // namespace Corvel
