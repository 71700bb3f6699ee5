// UIMainGuideCheckEventArgs: check the main form's guide. Declared for completeness: nothing
// fires or hears it.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(UIMainGuideCheckEventArgs,
                  ((Platform::UserData, UserData)),
                  (),
                  ())

}  // namespace Corvel
