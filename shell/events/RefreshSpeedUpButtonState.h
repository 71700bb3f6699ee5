// RefreshSpeedUpButtonState: redraw the speed-up button.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(RefreshSpeedUpButtonState,
                  (),
                  (),
                  ())

}  // namespace Corvel
