// EntityUnitLogicBase: the physics-step handler: turning towards the target and walking to it.
// It runs before each Box2D step (Physics2D), so the force added here moves the body in that step.
#include <algorithm>
#include <cmath>

#include "battle/control/LevelControl.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "battle/units/states/UnitPrepareState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/WorldText.h"

namespace Corvel {

using namespace Platform;

namespace {

// Unsigned angle in degrees between two vectors (0 when either has no length).
float AngleBetween(Vector2 a, Vector2 b) {
  float lengths = a.Magnitude() * b.Magnitude();
  if (lengths < 1e-15f) return 0;
  return std::acos(std::clamp(Vector2::Dot(a, b) / lengths, -1.0f, 1.0f)) * 57.29578f;
}

void SetShown(WorldText* text, bool shown) {
  if (text != nullptr) text->gameObject().SetActive(shown);
}

}  // namespace

void EntityUnitLogicBase::StopBody() {
  if (rig != nullptr && !rig->isStatic()) rig->SetVelocity({});
}

void EntityUnitLogicBase::FixedUpdate() {
  if (!active_) return;
  const BattlingUnit& unit = *UnitData();
  if (unit.CharacterType == 2 || abnormalStates.ReleaseSkill) return;
  EntityUnitLogicBase* target = TargetEntity();
  if (isPause_ || inStun || inTie || target == nullptr) {
    StopBody();
    return;
  }

  auto [direction, gap] = LevelControl::CalculateVector2BetweenEntities(this, target);
  towards = endPoint && startPoint ? (endPoint->position() - startPoint->position()).XY() : Vector2{};
  if (direction.Magnitude() > 0.001f && towards.SqrMagnitude() >= 1e-10f && unitPreference != nullptr) {
    float angle = AngleBetween(direction, towards);
    float step = std::min(Time::fixedDeltaTime() * 360.0f * unit.RotateSpeed, angle);
    Vector3 euler = unitPreference->localEulerAngles();
    euler.z += towards.x * direction.y - towards.y * direction.x > 0 ? step : -step;
    unitPreference->SetLocalEulerAngles(euler);
    // The number never stands upside down: the spare text takes over while the pivot faces down.
    float z = std::fmod(euler.z, 360.0f);
    if (z < 0) z += 360.0f;
    if (z > 100 && z < 260) {
      SetShown(healthText, false);
      SetShown(healthTextSpare, true);
    } else if (z < 80 || z > 280) {
      SetShown(healthText, true);
      SetShown(healthTextSpare, false);
    }
  }

  if (unit.IsBoss) return;
  if (InState<UnitPrepareState>()) {
    if (rig == nullptr || rig->isStatic()) return;
    if (rig->speed() >= currentSpeed) {
      rig->SetVelocity(rig->velocity().Normalized() * currentSpeed);
    } else if (direction.Magnitude() >= 0.00001f) {
      rig->AddForce(direction * (currentSpeed * rig->mass() / Time::fixedDeltaTime()));
    }
  } else if (unit.CharacterType == 1) {
    StopBody();
  }
}

}  // namespace Corvel
