// UseSkillEventArgs: a skill slot was used. Declared for completeness: nothing fires or hears it.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(UseSkillEventArgs,
                  ((int, SkillIndex)),
                  (SkillIndex),
                  ())

}  // namespace Corvel
