// VideoReward: the ad-ticket rule of every video offer on the pages between battles. With an ad
// ticket the ticket is spent (DataPlayer::ViewAd) and the answer is true at once; without one the
// ad wrapper shows a rewarded video and answers later. No ad wrapper, or no player, answers
// false at once (logged). The answer may come after the page that asked has closed, so callers
// capture ids and weak references, never raw widget pointers.
#pragma once
#include <functional>
#include <string>

#include "data/modules/EnumShop.h"

namespace Corvel {

class VideoReward {
 public:
  using Answer = std::function<void(bool earned)>;

  // The AdId of the shop row; empty (logged) when the row is missing.
  static std::string PlacementOf(Data::EnumShop row);
  static void Show(const std::string& placement, Answer answer);
};

}  // namespace Corvel
