// FoodDropEventArgs: food gained at a world position, or spent when negative.
#pragma once
#include "platform/engine/Math.h"
#include "shell/events/EventArgsDeclaration.h"
#include "shell/util/BIorF.h"

namespace Corvel {

CORVEL_EVENT_ARGS(FoodDropEventArgs,
                  ((BIorF, FoodNum), (Platform::Vector2, Position)),
                  (FoodNum, Position),
                  ())

}  // namespace Corvel
