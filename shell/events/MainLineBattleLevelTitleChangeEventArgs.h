// MainLineBattleLevelTitleChangeEventArgs: the main-line level now loaded.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(MainLineBattleLevelTitleChangeEventArgs,
                  ((int, CurrentLevel)),
                  (CurrentLevel),
                  ())

}  // namespace Corvel
