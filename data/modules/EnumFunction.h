// EnumFunction: the features that unlock as the player progresses; Function row ids are these
// values.
#pragma once

namespace Corvel::Data {

enum class EnumFunction : int {
  None = 0,
  Upgrade_Unlock = 1,
  Card_Unlock = 2,
  Dungeon_Unlock = 3,
  Daily_Login = 4,
  Pass = 5,
  Online_Reward = 6,
  Mission = 7,
  Bless = 8,
};

}  // namespace Corvel::Data
