// MainFormAwardIconChangeEventArgs: which award icons (sprite names) the main form shows for a
// page.
#pragma once
#include <string>

#include "shell/events/EventArgsDeclaration.h"
#include "shell/events/MainFormToggleType.h"

namespace Corvel {

CORVEL_EVENT_ARGS(MainFormAwardIconChangeEventArgs,
                  ((Corvel::MainFormToggleType, MainFormPageType), (std::string, PotionIconName), (std::string, CrownIconName), (std::string, GoldIconName)),
                  (MainFormPageType, PotionIconName, CrownIconName, GoldIconName),
                  ())

}  // namespace Corvel
