// ShopFormTogglesEventArgs: the shop form's tab changed. Declared for completeness: nothing fires
// or hears it.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(ShopFormTogglesEventArgs,
                  ((int, index)),
                  (index),
                  ())

}  // namespace Corvel
