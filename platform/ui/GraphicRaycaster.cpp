/*
 * Registers the marker component and loads its one flag, passing the current value as the fallback
 * for a missing field.
 */
#include "platform/ui/GraphicRaycaster.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/JsonMath.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(GraphicRaycaster)

void GraphicRaycaster::Deserialize(const nlohmann::ordered_json& fields) {
  ignoreReversedGraphics_ = ReadBool(fields, "ignoreReversedGraphics", ignoreReversedGraphics_);
}

}  // namespace Corvel::Platform
