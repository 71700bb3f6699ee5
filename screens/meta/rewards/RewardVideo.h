// RewardVideo: the ad-ticket rule of every rewarded offer on the pages between battles. With an
// ad ticket the ticket is spent in place of the video and the callback runs at once with true;
// without one the rewarded video is shown and the callback runs once, later, with its result.
// Placements are the AdId texts of the shop's video rows.
#pragma once
#include <functional>
#include <string>

#include "data/modules/EnumShop.h"

namespace Corvel {

class RewardVideo {
 public:
  using Callback = std::function<void(bool earned)>;

  // Without a player record, or without the ad wrapper when a video is needed, logs and calls
  // back with false.
  static void Show(const std::string& placement, Callback callback);
  // The AdId of the shop row; empty (logged) when the row is missing.
  static std::string Placement(Data::EnumShop shopRow);
  // True when a tap would spend a ticket instead of showing a video.
  static bool HasTicket();
};

}  // namespace Corvel
