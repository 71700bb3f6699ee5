// BattlePrepareFormToggleChangeEventArgs: the battle page opened.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(BattlePrepareFormToggleChangeEventArgs,
                  (),
                  (),
                  ())

}  // namespace Corvel
