// EnumEffectCalculateType: how an effect's value meets the base value it changes.
#pragma once

namespace Corvel::Data {

enum class EnumEffectCalculateType : int {
  Add = 1,         // base plus value
  Multi = 2,       // base times value
  Assignment = 3,  // the value replaces the base
};

}  // namespace Corvel::Data
