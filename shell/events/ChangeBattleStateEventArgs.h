// ChangeBattleStateEventArgs: A request to change the battle state.
#pragma once
#include "battle/control/BattleState.h"
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(ChangeBattleStateEventArgs,
                  ((Corvel::BattleState, TargetState)),
                  (TargetState),
                  ())

}  // namespace Corvel
