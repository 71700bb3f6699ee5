// PlayerRedBottleChangeEventArgs: red bottles before and after a change.
#pragma once
#include <cstdint>

#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(PlayerRedBottleChangeEventArgs,
                  ((std::int64_t, LastRedBottle), (std::int64_t, CurrentRedBottle)),
                  (LastRedBottle, CurrentRedBottle),
                  ())

}  // namespace Corvel
