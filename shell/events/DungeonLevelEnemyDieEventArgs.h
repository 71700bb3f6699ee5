// DungeonLevelEnemyDieEventArgs: one more dungeon enemy killed.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(DungeonLevelEnemyDieEventArgs,
                  (),
                  (),
                  ())

}  // namespace Corvel
