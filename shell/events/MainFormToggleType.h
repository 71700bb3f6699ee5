// MainFormToggleType: the main form's five bottom pages.
#pragma once

namespace Corvel {

enum class MainFormToggleType : int {
  Dungeon = 1,
  Upgrade = 2,
  Battle = 3,
  cardSkill = 4,
  Shop = 5,
};

}  // namespace Corvel
