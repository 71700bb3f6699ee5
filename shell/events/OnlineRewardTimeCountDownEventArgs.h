// OnlineRewardTimeCountDownEventArgs: seconds left to the next online reward.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(OnlineRewardTimeCountDownEventArgs,
                  ((float, OnlineRewardTime)),
                  (OnlineRewardTime),
                  ())

}  // namespace Corvel
