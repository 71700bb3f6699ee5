// ResetMainFormEventArgs: reset the main form to its battle page.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(ResetMainFormEventArgs,
                  (),
                  (),
                  ())

}  // namespace Corvel
