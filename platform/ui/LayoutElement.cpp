/*
 * Registers the component and fills its layout values from template fields.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/JsonMath.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(LayoutElement)

void LayoutElement::Deserialize(const nlohmann::ordered_json& fields) {
  // Each read passes the present value as its fallback, so a field left out stays as it was. In
  // the arrays, index 0 is the width and 1 the height, matching the axis argument of the getters.
  ignoreLayout_ = ReadBool(fields, "ignoreLayout", ignoreLayout_);
  min_[0] = ReadFloat(fields, "minWidth", min_[0]);
  min_[1] = ReadFloat(fields, "minHeight", min_[1]);
  preferred_[0] = ReadFloat(fields, "preferredWidth", preferred_[0]);
  preferred_[1] = ReadFloat(fields, "preferredHeight", preferred_[1]);
  flexible_[0] = ReadFloat(fields, "flexibleWidth", flexible_[0]);
  flexible_[1] = ReadFloat(fields, "flexibleHeight", flexible_[1]);
  priority_ = ReadInt(fields, "layoutPriority", priority_);
}

}  // namespace Corvel::Platform
