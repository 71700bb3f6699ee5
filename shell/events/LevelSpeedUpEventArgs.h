// LevelSpeedUpEventArgs: A request to speed the battle up.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(LevelSpeedUpEventArgs,
                  ((float, SpeedUpMulti)),
                  (SpeedUpMulti),
                  ())

}  // namespace Corvel
