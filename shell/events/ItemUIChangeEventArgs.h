// ItemUIChangeEventArgs: one step of a counter animation for a whole-number item (gems, keys,
// tickets).
#pragma once
#include <cstdint>

#include "shell/events/EventArgsDeclaration.h"
#include "shell/forms/ItemType.h"

namespace Corvel {

CORVEL_EVENT_ARGS(ItemUIChangeEventArgs,
                  ((Corvel::ItemType, itemType), (std::int64_t, FromItemCount), (std::int64_t, ToItemCount), (bool, IsFirst), (bool, IsLast)),
                  (FromItemCount, ToItemCount, IsFirst, IsLast, itemType),
                  ())

}  // namespace Corvel
