// MainFormTogglesEventArgs: the main form's page changed.
#pragma once
#include "shell/events/EventArgsDeclaration.h"
#include "shell/events/MainFormToggleType.h"

namespace Corvel {

CORVEL_EVENT_ARGS(MainFormTogglesEventArgs,
                  ((Corvel::MainFormToggleType, ToggleType)),
                  (ToggleType),
                  ())

}  // namespace Corvel
