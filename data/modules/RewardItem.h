// RewardItem: the currency ids of a currency reward (reward kind 1).
#pragma once

namespace Corvel::Data {

enum class RewardItem : int {
  None = 0,
  Coin = 1000,
  Gem = 1001,
};

}  // namespace Corvel::Data
