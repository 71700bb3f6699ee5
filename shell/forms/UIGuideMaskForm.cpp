/*
 * Registers UIGuideMaskForm as a component; its behaviour is all inherited.
 */
#include "shell/forms/UIGuideMaskForm.h"

#include "platform/engine/ComponentRegistry.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIGuideMaskForm)

}  // namespace Corvel
