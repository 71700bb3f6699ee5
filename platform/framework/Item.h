// Item: the framework's record on an item instance object: serial id, asset name, group and the
// item logic that drives it. Items are pooled like entities but have no attachments.
#pragma once
#include "platform/framework/ItemGroup.h"
#include "platform/framework/PooledInstance.h"

namespace Corvel::Platform::Framework {

class ItemLogic;

class Item : public PooledInstance {
 public:
  ItemLogic* Logic() const;
};

}  // namespace Corvel::Platform::Framework
