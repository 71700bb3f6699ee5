/*
 * Registers the debugger component; its behaviour is all inline in the header.
 */
#include "platform/framework/DebuggerComponent.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"

namespace Corvel::Platform::Framework {
CORVEL_REGISTER_COMPONENT(DebuggerComponent)

}  // namespace Corvel::Platform::Framework
