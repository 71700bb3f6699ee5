// AttrUpgradeType: what an in-battle upgrade raises: a unit unlock or one of three attributes.
#pragma once

namespace Corvel {

enum class AttrUpgradeType : int {
  Unit = 0,
  Power = 1,
  Health = 2,
  AtkSpeed = 3,
};

}  // namespace Corvel
