// ChangeOurUnitNumEventArgs: the own-unit count changed by this value.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(ChangeOurUnitNumEventArgs,
                  ((int, OurUnitNumChangedNum)),
                  (OurUnitNumChangedNum),
                  ())

}  // namespace Corvel
