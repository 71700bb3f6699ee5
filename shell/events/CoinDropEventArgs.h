// CoinDropEventArgs: coins won at a world position.
#pragma once
#include "platform/engine/Math.h"
#include "shell/events/EventArgsDeclaration.h"
#include "shell/util/BIorF.h"

namespace Corvel {

CORVEL_EVENT_ARGS(CoinDropEventArgs,
                  ((BIorF, CoinNum), (Platform::Vector2, Position)),
                  (CoinNum, Position),
                  ())

}  // namespace Corvel
