/*
 * Registers the row layout as a component; its layout behaviour is inherited.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/engine/ComponentRegistry.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(HorizontalLayoutGroup)

}  // namespace Corvel::Platform
