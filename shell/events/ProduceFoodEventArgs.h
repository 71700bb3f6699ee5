// ProduceFoodEventArgs: food was produced. Declared for completeness: nothing fires or hears it.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(ProduceFoodEventArgs,
                  (),
                  (),
                  ())

}  // namespace Corvel
