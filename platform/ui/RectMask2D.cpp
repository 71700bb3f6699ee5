/*
 * Registers RectMask2D, which adds no fields or code of its own.
 */
#include "platform/ui/RectMask2D.h"

#include "platform/engine/ComponentRegistry.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(RectMask2D)

}  // namespace Corvel::Platform
