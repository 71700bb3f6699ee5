// LevelUpEventArgs: the player levelled up. Declared for completeness: nothing fires or hears it.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(LevelUpEventArgs,
                  ((Platform::UserData, UserData)),
                  (),
                  ())

}  // namespace Corvel
