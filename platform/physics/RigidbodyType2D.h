// RigidbodyType2D: how a body moves. Dynamic bodies follow forces and collisions; kinematic ones
// move only by their velocity; static ones never move on their own (bricks, towers).
#pragma once

namespace Corvel::Platform {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

}  // namespace Corvel::Platform
