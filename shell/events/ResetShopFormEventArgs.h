// ResetShopFormEventArgs: hide shop offers already taken.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(ResetShopFormEventArgs,
                  (),
                  (),
                  ())

}  // namespace Corvel
