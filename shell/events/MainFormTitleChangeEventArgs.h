// MainFormTitleChangeEventArgs: the title (a localization key) of the page now shown.
#pragma once
#include <string>

#include "shell/events/EventArgsDeclaration.h"
#include "shell/events/MainFormToggleType.h"

namespace Corvel {

CORVEL_EVENT_ARGS(MainFormTitleChangeEventArgs,
                  ((Corvel::MainFormToggleType, MainFormPageType), (std::string, SingleTitle)),
                  (MainFormPageType, SingleTitle),
                  ())

}  // namespace Corvel
