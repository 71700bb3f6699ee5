/*
 * Narrows the record's logic with an unchecked cast, so an item must carry only an ItemLogic.
 */
#include "platform/framework/Item.h"

#include "platform/framework/ItemLogic.h"

namespace Corvel::Platform::Framework {

ItemLogic* Item::Logic() const { return static_cast<ItemLogic*>(PooledInstance::Logic()); }

}  // namespace Corvel::Platform::Framework
