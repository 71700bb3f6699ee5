// DateChangedEventArgs: a new local day began.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(DateChangedEventArgs,
                  (),
                  (),
                  ())

}  // namespace Corvel
