// BattleCoinChangeEventArgs: the battle's coin total changed.
#pragma once
#include "shell/events/EventArgsDeclaration.h"
#include "shell/util/BIorF.h"

namespace Corvel {

CORVEL_EVENT_ARGS(BattleCoinChangeEventArgs,
                  ((BIorF, CurrentCoinNumSum)),
                  (CurrentCoinNumSum),
                  ())

}  // namespace Corvel
