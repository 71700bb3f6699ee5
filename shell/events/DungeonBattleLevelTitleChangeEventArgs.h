// DungeonBattleLevelTitleChangeEventArgs: the title of the event level now fought.
#pragma once
#include "data/modules/LevelType.h"
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(DungeonBattleLevelTitleChangeEventArgs,
                  ((Data::LevelType, LevelType), (int, CurrentLevel), (int, CurrentTier)),
                  (LevelType, CurrentLevel, CurrentTier),
                  ())

}  // namespace Corvel
