// BattleSpeedUpBonusNumChangeEvent: the battle's remaining game-speed bonus (never below 0).
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(BattleSpeedUpBonusNumChangeEvent,
                  ((float, BonusNum)),
                  (BonusNum),
                  ())

}  // namespace Corvel
