// BattlePrepareRules: what the battle prepare page shows for a chosen episode, as plain values:
// the enemy icons (which group, which Episode row, which of its ids), the crown multiplier text,
// the highest level reached in the episode, the arrows and whether the battle can start.
#pragma once
#include <string>

namespace Corvel {

class BattlePrepareRules {
 public:
  // Which icons the enemy area shows for an episode. Episodes repeat their enemies every ten.
  struct EnemyIcons {
    // Every tenth episode uses the second group: three icons in its child 0, two in child 1.
    bool secondGroup = false;
    // The Episode row the ids come from (1 to 10).
    int episodeRow = 1;
    // Icons of the first group shown (1 to 3), or 5 for the second group.
    int iconCount = 1;
  };
  static EnemyIcons EnemyIconsOf(int episode);

  // "x" and (episode - 1) x 0.8 + 1 in single precision, "0.##": x1, x1.8, x2.6, x5.
  static std::string CrownMultipleText(int episode);

  // The level shown as the highest reached in the chosen episode: the stored one in the highest
  // episode reached, 30 below it (finished), 1 above it.
  static int HighestLevelShown(int chosenEpisode, int highestEpisode, int highestLevelInHighestEpisode);

  static bool LastArrowShown(int chosenEpisode) { return chosenEpisode > 1; }
  static bool NextArrowShown(int chosenEpisode, int highestEpisode) { return chosenEpisode < highestEpisode; }
  static bool CanStartBattle(int chosenEpisode, int highestEpisode) { return highestEpisode >= chosenEpisode; }

  static constexpr int LevelsPerEpisode = 30;
};

}  // namespace Corvel
