// CoinUIChangeEventArgs: one step of a coin counter animation. Declared for completeness: nothing
// fires or hears it.
#pragma once
#include <cstdint>

#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(CoinUIChangeEventArgs,
                  ((std::int64_t, FromCoinCount), (std::int64_t, ToCoinCount), (bool, IsFirst), (bool, IsLast)),
                  (FromCoinCount, ToCoinCount, IsFirst, IsLast),
                  ())

}  // namespace Corvel
