// HideGuidePrintFingerEventArgs: hide the tutorial finger.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(HideGuidePrintFingerEventArgs,
                  (),
                  (),
                  ())

}  // namespace Corvel
