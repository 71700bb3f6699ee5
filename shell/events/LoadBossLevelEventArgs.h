// LoadBossLevelEventArgs: A request to start the boss fight.
#pragma once
#include "data/modules/LevelType.h"
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(LoadBossLevelEventArgs,
                  ((int, BossMainLineLevel), (Data::LevelType, LevelType), (int, Tier), (int, LevelNum)),
                  (BossMainLineLevel, LevelType, Tier, LevelNum),
                  ())

}  // namespace Corvel
