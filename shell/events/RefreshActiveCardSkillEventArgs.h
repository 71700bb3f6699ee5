// RefreshActiveCardSkillEventArgs: redraw the card slots.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(RefreshActiveCardSkillEventArgs,
                  (),
                  (),
                  ())

}  // namespace Corvel
