// EnumBlessType: the three blesses: attack, health and income.
#pragma once

namespace Corvel::Data {

enum class EnumBlessType : int {
  Attack = 1,
  Health = 2,
  Income = 3,
};

}  // namespace Corvel::Data
