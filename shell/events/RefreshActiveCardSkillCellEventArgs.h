// RefreshActiveCardSkillCellEventArgs: redraw the equipped slot showing this card.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(RefreshActiveCardSkillCellEventArgs,
                  ((int, SkillId)),
                  (SkillId),
                  ())

}  // namespace Corvel
