// BattleRedBottleChangeEventArgs: the battle's red-bottle total changed.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(BattleRedBottleChangeEventArgs,
                  ((int, CurrentRedBottleNumSum)),
                  (CurrentRedBottleNumSum),
                  ())

}  // namespace Corvel
