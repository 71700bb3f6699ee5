// HideSideBarBtn: hide the side-bar button. Declared for completeness: nothing fires or hears it.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(HideSideBarBtn,
                  (),
                  (),
                  ())

}  // namespace Corvel
