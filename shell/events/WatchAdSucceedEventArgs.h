// WatchAdSucceedEventArgs: a rewarded video, or a skip-ad ticket used in its place, completed.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(WatchAdSucceedEventArgs,
                  (),
                  (),
                  ())

}  // namespace Corvel
