// PlayerGemsShortageEventArgs: gems are lacking.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(PlayerGemsShortageEventArgs,
                  (),
                  (),
                  ())

}  // namespace Corvel
