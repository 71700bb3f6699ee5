// OnlineRewardEventArgs: online time reached this reward.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(OnlineRewardEventArgs,
                  ((int, RewardId)),
                  (RewardId),
                  ())

}  // namespace Corvel
