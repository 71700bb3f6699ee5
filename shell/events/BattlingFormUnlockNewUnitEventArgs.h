// BattlingFormUnlockNewUnitEventArgs: the number of unit kinds unlocked in this battle.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(BattlingFormUnlockNewUnitEventArgs,
                  ((int, UnlockNum)),
                  (UnlockNum),
                  ())

}  // namespace Corvel
