// GameShareSuccessEventArgs: a share completed.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(GameShareSuccessEventArgs,
                  (),
                  (),
                  ())

}  // namespace Corvel
