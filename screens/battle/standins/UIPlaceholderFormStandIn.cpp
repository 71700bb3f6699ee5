/*
 * Registers the placeholder form with the component registry, adding no behaviour.
 */
#include "screens/battle/standins/UIPlaceholderFormStandIn.h"

#include "platform/engine/ComponentRegistry.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIPlaceholderFormStandIn)

}  // namespace Corvel
