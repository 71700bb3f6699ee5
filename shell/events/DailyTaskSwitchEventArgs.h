// DailyTaskSwitchEventArgs: the current daily task switched. Declared for completeness: nothing
// fires or hears it.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(DailyTaskSwitchEventArgs,
                  ((int, CurrentTaskId), (int, CurrentTaskIndex)),
                  (CurrentTaskId, CurrentTaskIndex),
                  ())

}  // namespace Corvel
