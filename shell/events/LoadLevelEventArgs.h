// LoadLevelEventArgs: A request to start a level.
#pragma once
#include "data/modules/LevelType.h"
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(LoadLevelEventArgs,
                  ((Data::LevelType, LevelType), (int, Episode), (int, LevelNum), (int, BossMainLineLevel)),
                  (LevelType, Episode, LevelNum, BossMainLineLevel),
                  ())

}  // namespace Corvel
