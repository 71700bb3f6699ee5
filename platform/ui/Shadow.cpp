/*
 * Reads a shadow's colour and offset from template fields, with the current values as defaults,
 * and registers the component type.
 */
#include "platform/ui/Shadow.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/JsonMath.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(Shadow)

void Shadow::Deserialize(const nlohmann::ordered_json& fields) {
  effectColor_ = ReadColor(fields, "effectColor", effectColor_);
  effectDistance_ = ReadVector2(fields, "effectDistance", effectDistance_);
}

}  // namespace Corvel::Platform
