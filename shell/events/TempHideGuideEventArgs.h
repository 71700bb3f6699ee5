// TempHideGuideEventArgs: the seven-day login form opened.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(TempHideGuideEventArgs,
                  (),
                  (),
                  ())

}  // namespace Corvel
