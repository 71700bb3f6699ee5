// RewardVideoLoadEventArgs: a rewarded video finished loading (false after Clear). Declared for
// completeness: nothing fires or hears it.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(RewardVideoLoadEventArgs,
                  ((bool, LoadFlag), (Platform::UserData, UserData)),
                  (LoadFlag),
                  ((LoadFlag, false)))

}  // namespace Corvel
