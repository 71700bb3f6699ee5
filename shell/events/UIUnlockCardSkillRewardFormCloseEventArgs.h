// UIUnlockCardSkillRewardFormCloseEventArgs: the card-skill unlock reward was claimed.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(UIUnlockCardSkillRewardFormCloseEventArgs,
                  (),
                  (),
                  ())

}  // namespace Corvel
