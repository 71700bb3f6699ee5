/*
 * Narrows the base logic's record pointer to Item; a null record stays null through the cast.
 */
#include "platform/framework/ItemLogic.h"

#include "platform/framework/Item.h"

namespace Corvel::Platform::Framework {

Framework::Item* ItemLogic::Item() const { return static_cast<Framework::Item*>(instance()); }

}  // namespace Corvel::Platform::Framework
