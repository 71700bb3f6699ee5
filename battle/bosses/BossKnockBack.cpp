/*
 * Pushes an active unit's body and leaves a knock-back mark turned to match; a unit without a body
 * still gets the mark.
 */
#include "battle/bosses/BossKnockBack.h"

#include <algorithm>
#include <cmath>

#include "battle/control/LevelControl.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "platform/physics/Rigidbody2D.h"

namespace Corvel {

using namespace Platform;

float AngleFromUp(Vector2 direction) {
  const Vector2 up{0, 1};
  const float length = direction.Magnitude();
  // A direction with almost no length has no angle, and dividing by it would give no usable
  // number.
  if (length < 1e-15f) return 0;
  // Rounding can carry the cosine just past 1, where acos gives NaN, hence the clamp. A push to
  // the left (-1, 0) gives 90, one to the right -90.
  const float angle = std::acos(std::clamp(Vector2::Dot(up, direction) / length, -1.0f, 1.0f)) * 57.29578f;
  return up.x * direction.y - up.y * direction.x >= 0 ? angle : -angle;
}

void PushUnit(EntityUnitLogicBase& pushed, Vector2 direction, float force) {
  if (!pushed.IsActiveUnit()) return;
  if (pushed.rig != nullptr) pushed.rig->AddForce(direction * force);
  if (LevelControl* control = pushed.Control())
    control->CreateKnockBackEntity(pushed.Position2D(), {0, 0, AngleFromUp(direction)}, pushed.UnitData()->EntityId);
}

}  // namespace Corvel
