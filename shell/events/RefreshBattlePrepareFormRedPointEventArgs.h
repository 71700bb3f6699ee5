// RefreshBattlePrepareFormRedPointEventArgs: recompute the battle page's red points.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(RefreshBattlePrepareFormRedPointEventArgs,
                  (),
                  (),
                  ())

}  // namespace Corvel
