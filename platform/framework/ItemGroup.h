// ItemGroup: a group of items (its pool parameters, root object and shown items). It is the
// shared instance group; entities and items differ only in the component that owns them.
#pragma once
#include "platform/framework/InstanceGroup.h"

namespace Corvel::Platform::Framework {

using ItemGroup = InstanceGroup;

}  // namespace Corvel::Platform::Framework
