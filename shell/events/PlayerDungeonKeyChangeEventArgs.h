// PlayerDungeonKeyChangeEventArgs: dungeon keys before and after a change, in fields named like
// the gem event's; UserData is never set.
#pragma once
#include <cstdint>

#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(PlayerDungeonKeyChangeEventArgs,
                  ((std::int64_t, LastDiamond), (std::int64_t, CurrentDiamond), (Platform::UserData, UserData)),
                  (LastDiamond, CurrentDiamond),
                  ((LastDiamond, 0), (CurrentDiamond, 0)))

}  // namespace Corvel
