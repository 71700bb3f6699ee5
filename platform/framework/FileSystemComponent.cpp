/*
 * Registers FileSystemComponent with the component registry; its fixed answers are inline in the
 * header.
 */
#include "platform/framework/FileSystemComponent.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"

namespace Corvel::Platform::Framework {
CORVEL_REGISTER_COMPONENT(FileSystemComponent)

}  // namespace Corvel::Platform::Framework
