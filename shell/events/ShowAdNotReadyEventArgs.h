// ShowAdNotReadyEventArgs: a video ad is not ready.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(ShowAdNotReadyEventArgs,
                  (),
                  (),
                  ())

}  // namespace Corvel
