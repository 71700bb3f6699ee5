// ChooseUnitCellEventArgs: a unit kind was picked.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(ChooseUnitCellEventArgs,
                  ((int, UnitId)),
                  (UnitId),
                  ())

}  // namespace Corvel
