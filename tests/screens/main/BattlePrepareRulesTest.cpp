// What the battle page shows for a chosen episode: enemy icon groups, crown multiplier, the
// highest level reached, arrows and whether the battle can start.
#include "screens/battle/prepare/BattlePrepareRules.h"

#include <gtest/gtest.h>

namespace Corvel {
namespace {

// Checks the episode rules of the battle page with plain numbers and no booted game. The icon and
// crown tests loop over tables, with IconCase as one row of the icon table, and name the episode
// in each failure; the last test compares single calls.
struct IconCase {
  int episode;
  bool secondGroup;
  int row;
  int icons;
};

// The row is the last digit of the episode, with 10 in place of 0: 27 gives row 7 with 3 icons, 30
// gives row 10 with 5. In the table only multiples of ten use the second group.
TEST(BattlePrepareRules, EnemyIconsRepeatEveryTenEpisodes) {
  const IconCase cases[] = {{1, false, 1, 1}, {2, false, 2, 2},  {6, false, 6, 2},  {7, false, 7, 3},
                            {9, false, 9, 3}, {10, true, 10, 5}, {11, false, 1, 1}, {20, true, 10, 5},
                            {30, true, 10, 5}, {27, false, 7, 3}};
  for (const IconCase& c : cases) {
    const auto icons = BattlePrepareRules::EnemyIconsOf(c.episode);
    EXPECT_EQ(icons.secondGroup, c.secondGroup) << "episode " << c.episode;
    EXPECT_EQ(icons.episodeRow, c.row) << "episode " << c.episode;
    EXPECT_EQ(icons.iconCount, c.icons) << "episode " << c.episode;
  }
}

// The value is 1 + 0.8 * (episode - 1). Episode 4 gives 3.4, and episode 6 gives 5, written
// without a decimal part.
TEST(BattlePrepareRules, CrownMultiplierGrowsByFourFifthsPerEpisode) {
  const std::pair<int, const char*> cases[] = {{1, "x1"}, {2, "x1.8"}, {3, "x2.6"}, {6, "x5"}, {11, "x9"}, {4, "x3.4"}};
  for (const auto& [episode, text] : cases)
    EXPECT_EQ(BattlePrepareRules::CrownMultipleText(episode), text) << "episode " << episode;
}

TEST(BattlePrepareRules, HighestLevelArrowsAndStartFollowTheHighestEpisode) {
  // chosen, highest episode, stored level -> shown level
  EXPECT_EQ(BattlePrepareRules::HighestLevelShown(3, 3, 12), 12);
  // The stored level belongs to the highest episode alone. An earlier episode counts as finished
  // and shows 30, a later one shows 1.
  EXPECT_EQ(BattlePrepareRules::HighestLevelShown(2, 3, 12), 30);
  EXPECT_EQ(BattlePrepareRules::HighestLevelShown(4, 3, 12), 1);

  EXPECT_FALSE(BattlePrepareRules::LastArrowShown(1));
  EXPECT_TRUE(BattlePrepareRules::LastArrowShown(2));
  EXPECT_FALSE(BattlePrepareRules::NextArrowShown(3, 3));
  EXPECT_TRUE(BattlePrepareRules::NextArrowShown(2, 3));
  EXPECT_TRUE(BattlePrepareRules::CanStartBattle(3, 3));
  EXPECT_FALSE(BattlePrepareRules::CanStartBattle(4, 3));
}

}  // namespace
}  // namespace Corvel
