/*
 * Passes NetworkComponent to the component registration macro; its queries are defined inline in
 * the header.
 */
#include "platform/framework/NetworkComponent.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"

namespace Corvel::Platform::Framework {
CORVEL_REGISTER_COMPONENT(NetworkComponent)

}  // namespace Corvel::Platform::Framework
