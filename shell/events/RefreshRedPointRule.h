// RefreshRedPointRule: how a red point is refreshed: forced open, forced closed, or from the player's data.
#pragma once

namespace Corvel {

enum class RefreshRedPointRule : int {
  Open = 1,
  Close = 2,
  ByData = 3,
};

}  // namespace Corvel
