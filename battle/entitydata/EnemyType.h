// EnemyType: how a unit entered the battle: the player's own (None), placed from a map, a boss or
// sent by the screens (Brick), or spawned by a dungeon level (Enemy, which its win count uses).
#pragma once

namespace Corvel {

enum class EnemyType : int {
  None = 0,
  Brick = 1,
  Enemy = 2,
};

}  // namespace Corvel
