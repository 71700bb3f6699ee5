// PlayerCoinChangeEventArgs: the player's coins changed.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(PlayerCoinChangeEventArgs,
                  (),
                  (),
                  ())

}  // namespace Corvel
