// GameoverEventArgs: a game ended (Fail and 0 until set). Declared for completeness: nothing
// fires or hears it.
#pragma once
#include "shell/events/EnumGameOverType.h"
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(GameoverEventArgs,
                  ((Corvel::EnumGameOverType, EnumGameOverType, Corvel::EnumGameOverType::Fail), (int, StarCount), (Platform::UserData, UserData)),
                  (EnumGameOverType, StarCount),
                  ((EnumGameOverType, Corvel::EnumGameOverType::Fail), (StarCount, 0)))

}  // namespace Corvel
