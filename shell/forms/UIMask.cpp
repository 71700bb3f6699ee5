/*
 * Makes the form known to the component registry; nothing else is defined.
 */
#include "shell/forms/UIMask.h"

#include "platform/engine/ComponentRegistry.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIMask)

}  // namespace Corvel
