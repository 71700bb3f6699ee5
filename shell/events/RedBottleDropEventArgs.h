// RedBottleDropEventArgs: red bottles won on an event sub-level.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(RedBottleDropEventArgs,
                  ((int, RedBottleNum)),
                  (RedBottleNum),
                  ())

}  // namespace Corvel
