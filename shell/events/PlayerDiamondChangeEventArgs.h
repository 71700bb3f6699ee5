// PlayerDiamondChangeEventArgs: the gem count before and after a change; UserData is never set.
#pragma once
#include <cstdint>

#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(PlayerDiamondChangeEventArgs,
                  ((std::int64_t, LastDiamond), (std::int64_t, CurrentDiamond), (Platform::UserData, UserData)),
                  (LastDiamond, CurrentDiamond),
                  ((LastDiamond, 0), (CurrentDiamond, 0)))

}  // namespace Corvel
