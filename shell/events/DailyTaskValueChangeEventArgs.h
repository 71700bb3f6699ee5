// DailyTaskValueChangeEventArgs: one step of daily-task progress.
#pragma once
#include "data/player/DailyTaskType.h"
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(DailyTaskValueChangeEventArgs,
                  ((Data::DailyTaskType, CurrentTaskType)),
                  (CurrentTaskType),
                  ())

}  // namespace Corvel
