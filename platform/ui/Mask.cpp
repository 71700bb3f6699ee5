/*
 * Registers Mask and reads its one setting from JSON, with the current value as the fallback.
 */
#include "platform/ui/Mask.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/JsonMath.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(Mask)

void Mask::Deserialize(const nlohmann::ordered_json& fields) {
  showMaskGraphic_ = ReadBool(fields, "showMaskGraphic", showMaskGraphic_);
}

}  // namespace Corvel::Platform
