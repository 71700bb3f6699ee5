// PlayBattleGemAnim: gems gained during a battle, to show.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(PlayBattleGemAnim,
                  ((bool, IsPlayAnim), (int, GemGot)),
                  (IsPlayAnim, GemGot),
                  ())

}  // namespace Corvel
