// PassMissionValueChangeEventArgs: battle-pass mission progress.
#pragma once
#include "data/player/PassMissionType.h"
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

// Declares an event record that pairs a mission type with an int count, with nothing in its reset
// list.
CORVEL_EVENT_ARGS(PassMissionValueChangeEventArgs,
                  ((Data::PassMissionType, PassMissionType), (int, Count)),
                  (PassMissionType, Count),
                  ())

}  // namespace Corvel
