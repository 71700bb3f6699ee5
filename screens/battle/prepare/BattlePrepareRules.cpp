/*
 * Turns plain episode numbers into what the prepare page shows, without reading or changing any
 * state.
 */
#include "screens/battle/prepare/BattlePrepareRules.h"

#include "shell/util/IntStringUtility.h"

namespace Corvel {

BattlePrepareRules::EnemyIcons BattlePrepareRules::EnemyIconsOf(int episode) {
  // Episode 0 or below has no row; it is shown as the first one.
  const int r = episode > 0 ? episode % 10 : 1;
  EnemyIcons icons;
  if (r == 0) {
    icons.secondGroup = true;
    icons.episodeRow = 10;
    icons.iconCount = 5;
    return icons;
  }
  // Episode 17 gives r = 7, so row 7 and three icons; episode 20 gives r = 0 and takes the branch
  // above with row 10 and five icons.
  icons.episodeRow = r;
  icons.iconCount = r == 1 ? 1 : (r <= 6 ? 2 : 3);
  return icons;
}

std::string BattlePrepareRules::CrownMultipleText(int episode) {
  const float multiple = static_cast<float>(episode - 1) * 0.8f + 1.0f;
  return "x" + IntStringUtility::FormatDecimals(multiple, 2);
}

int BattlePrepareRules::HighestLevelShown(int chosenEpisode, int highestEpisode, int highestLevelInHighestEpisode) {
  if (chosenEpisode == highestEpisode) return highestLevelInHighestEpisode;
  return chosenEpisode < highestEpisode ? LevelsPerEpisode : 1;
}

}  // namespace Corvel
