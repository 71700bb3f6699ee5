// PauseSettleLevelEventArgs: A request to end the battle from the pause menu.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(PauseSettleLevelEventArgs,
                  (),
                  (),
                  ())

}  // namespace Corvel
