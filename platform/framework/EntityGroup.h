// EntityGroup: a group of entities (its pool parameters, root object and shown entities). It is
// the shared instance group; entities and items differ only in the component that owns them.
#pragma once
#include "platform/framework/InstanceGroup.h"

namespace Corvel::Platform::Framework {

using EntityGroup = InstanceGroup;

}  // namespace Corvel::Platform::Framework
