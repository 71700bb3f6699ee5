// ItemType: the kinds of item an items-fly animation flies; UIItemsFlyParam names it as its nested ItemType.
#pragma once

namespace Corvel {

enum class ItemType : int {
  COIN = 0,
  GEM = 1,
  DUNGEONKEY = 2,
  BATTLECOIN = 3,
  ADTICKET = 4,
  REDBOTTLE = 5,
  Food = 6,
  BattleGem = 7,
  COMMONCARD = 8,
  EPICCARD = 9,
};

}  // namespace Corvel
