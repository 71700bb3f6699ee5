// ChangeLevelEventArgs: the shown episode changed.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(ChangeLevelEventArgs,
                  (),
                  (),
                  ())

}  // namespace Corvel
