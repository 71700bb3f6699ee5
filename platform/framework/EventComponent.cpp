/*
 * Registers EventComponent with the component registry; EventPool does the queuing and delivery.
 */
#include "platform/framework/EventComponent.h"

#include "platform/engine/ComponentRegistry.h"

namespace Corvel::Platform::Framework {
CORVEL_REGISTER_COMPONENT(EventComponent)
}  // namespace Corvel::Platform::Framework
