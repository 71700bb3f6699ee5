// Turning a projectile's sprite so that its nose (start point to end point) faces where it flies.
#pragma once
#include "platform/engine/Math.h"

namespace Corvel::Platform {
class Transform;
}

namespace Corvel {

// Returns the flight vector (target minus the entity's position) and turns the entity about z so
// that the sprite's nose points along it; without both markers it only returns the vector.
Platform::Vector2 OrientTowards(Platform::Transform& entity, const Platform::Transform* startPoint,
                                const Platform::Transform* endPoint, Platform::Vector2 targetPos);

}  // namespace Corvel
