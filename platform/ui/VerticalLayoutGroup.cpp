/*
 * Registers VerticalLayoutGroup as a component; its layout comes from the base class.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/engine/ComponentRegistry.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(VerticalLayoutGroup)

}  // namespace Corvel::Platform
