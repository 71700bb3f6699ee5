// The push a boss skill gives a unit: a force on its body along `direction` and the knock-back
// mark at the unit, turned from up to the push, carrying the unit's entity id.
#pragma once
#include "platform/engine/Math.h"

namespace Corvel {

class EntityUnitLogicBase;

void PushUnit(EntityUnitLogicBase& pushed, Platform::Vector2 direction, float force);
// Signed angle in degrees from up (0, 1) to `direction`, positive when up x direction >= 0.
float AngleFromUp(Platform::Vector2 direction);

}  // namespace Corvel
