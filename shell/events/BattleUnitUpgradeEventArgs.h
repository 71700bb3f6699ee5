// BattleUnitUpgradeEventArgs: A request to apply an in-battle upgrade to a unit kind.
#pragma once
#include "shell/events/AttrUpgradeType.h"
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(BattleUnitUpgradeEventArgs,
                  ((Corvel::AttrUpgradeType, AttrUpgradeType), (float, UnitAttrValue), (int, UnitId)),
                  (UnitId, AttrUpgradeType, UnitAttrValue),
                  ())

}  // namespace Corvel
