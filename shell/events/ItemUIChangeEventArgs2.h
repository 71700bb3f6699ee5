// ItemUIChangeEventArgs2: one step of a counter animation for an amount (coins and other BIorF
// counters).
#pragma once
#include "shell/events/EventArgsDeclaration.h"
#include "shell/forms/ItemType.h"
#include "shell/util/BIorF.h"

namespace Corvel {

CORVEL_EVENT_ARGS(ItemUIChangeEventArgs2,
                  ((Corvel::ItemType, itemType), (BIorF, FromItemCount), (BIorF, ToItemCount), (bool, IsFirst), (bool, IsLast)),
                  (FromItemCount, ToItemCount, IsFirst, IsLast, itemType),
                  ())

}  // namespace Corvel
