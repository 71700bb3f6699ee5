// BattleFormUnitFreeUpgradeEventArgs: whether the next in-battle upgrade is free.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(BattleFormUnitFreeUpgradeEventArgs,
                  ((bool, CanFreeUpgrade)),
                  (CanFreeUpgrade),
                  ())

}  // namespace Corvel
