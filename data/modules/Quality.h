// Quality: the rarity of a card (there is no value 3).
#pragma once

namespace Corvel::Data {

enum class Quality : int {
  Common = 0,
  Rare = 1,
  Epic = 2,
  Legendary = 4,
};

}  // namespace Corvel::Data
