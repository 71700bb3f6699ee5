// OpenMainFormSuccessEventArgs: the main form is open.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(OpenMainFormSuccessEventArgs,
                  (),
                  (),
                  ())

}  // namespace Corvel
