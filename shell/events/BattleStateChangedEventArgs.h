// BattleStateChangedEventArgs: the battle state changed.
#pragma once
#include "battle/control/BattleState.h"
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

// Carries the state left and the state entered; both share one type, so swapped Create arguments
// would still compile.
CORVEL_EVENT_ARGS(BattleStateChangedEventArgs,
                  ((Corvel::BattleState, StateBeforeChange), (Corvel::BattleState, StateAfterChange)),
                  (StateBeforeChange, StateAfterChange),
                  ())

}  // namespace Corvel
