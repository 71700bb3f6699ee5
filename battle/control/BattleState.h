// BattleState: the battle controller's state: no battle, fighting, or showing results.
#pragma once

namespace Corvel {

enum class BattleState : int {
  Stop = 1,
  Battling = 2,
  Settlement = 3,
};

}  // namespace Corvel
