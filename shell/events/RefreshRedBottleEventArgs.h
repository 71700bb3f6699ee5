// RefreshRedBottleEventArgs: redraw the red-bottle count. Declared for completeness: nothing
// fires or hears it.
#pragma once
#include <cstdint>

#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(RefreshRedBottleEventArgs,
                  ((std::int64_t, RedBottleCount)),
                  (RedBottleCount),
                  ())

}  // namespace Corvel
