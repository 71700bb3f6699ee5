/*
 * Reads an outline's colour and offset from JSON and reduces the offset to one width, its larger
 * absolute component: (1, -3) gives 3.
 */
#include "platform/ui/Outline.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/JsonMath.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(Outline)

float Outline::width() const { return std::max(std::fabs(effectDistance_.x), std::fabs(effectDistance_.y)); }

void Outline::Deserialize(const nlohmann::ordered_json& fields) {
  effectColor_ = ReadColor(fields, "effectColor", effectColor_);
  effectDistance_ = ReadVector2(fields, "effectDistance", effectDistance_);
}

}  // namespace Corvel::Platform
