// The dungeon and boss events' and the research tab's decisions apart from their forms: the
// daily flip, the daily key-video reset, the enter buttons, the shown level of a tier, the
// research price and the states of a research chain.
#include "screens/meta/dungeons/DungeonEventRules.h"

#include <gtest/gtest.h>

#include "screens/meta/dungeons/ResearchRules.h"

namespace Corvel {
namespace {

using Data::LevelType;
using Platform::DateTime;
using Platform::DateTimeKind;

// Builds a local time on the full hour. Noon is the default for cases in which the hour plays no
// part.
DateTime Local(int year, int month, int day, int hour = 12) { return DateTime(year, month, day, hour, 0, 0, DateTimeKind::Local); }

// Runs the rule on a bare record with a given time, so neither a clock nor the booted game is
// needed.
TEST(DungeonEventRules, TheDailyFlipComparesTheDayOfTheMonthOnly) {
  struct Case {
    DateTime stored, now;
    bool flips;
  };
  // DateTime::MinValue is 1 January of year 1, so a record without a stamp has day number 1: it
  // matches on the 1st of a month and differs on the 2nd.
  const Case cases[] = {
      {Local(2024, 5, 3), Local(2024, 5, 3, 23), false},  // later the same day
      {Local(2024, 5, 3), Local(2024, 5, 4, 0), true},    // the next day
      {Local(2024, 5, 3), Local(2024, 6, 3), false},      // the same day of a later month
      {DateTime::MinValue(), Local(2024, 5, 1), false},   // a new record on the 1st
      {DateTime::MinValue(), Local(2024, 5, 2), true},
  };
  for (const Case& c : cases) {
    // A new record for each case, because a flip writes to it.
    Data::UserData user;
    user.dungeonBossEventTime = c.stored;
    user.dungeonFreeTime = 0;
    user.bossFreeTime = 0;
    // Starts at 1 so that both outcomes can be told apart: a flip gives 0, no flip leaves 1.
    user.dungeonOrBoss = 1;
    EXPECT_EQ(DungeonEventRules::DailyFlip(user, c.now), c.flips) << c.stored.ToString() << " -> " << c.now.ToString();
    EXPECT_EQ(user.dungeonFreeTime, c.flips ? 1 : 0);
    EXPECT_EQ(user.bossFreeTime, c.flips ? 1 : 0);
    EXPECT_EQ(user.dungeonOrBoss, c.flips ? 0 : 1);
    // The stamp moves with a flip and otherwise stays. With a stamp of 3 May, a check on 3 June
    // leaves 3 May in place.
    EXPECT_EQ(user.dungeonBossEventTime, c.flips ? c.now : c.stored);
  }
}

TEST(DungeonEventRules, TheKeyVideoComesBackOnAnotherLocalDate) {
  Data::UserData user;
  user.watchAdAwardKeyCount = 1;
  // At 22:00 on the stored date the used video stays used.
  EXPECT_EQ(DungeonEventRules::KeyVideoReset(user, "20240503", Local(2024, 5, 3, 22)), "");
  EXPECT_EQ(user.watchAdAwardKeyCount, 1);
  // Three hours later the date has changed, and that is enough: the date counts, not the time
  // passed. The result is the new date, in the form in which it is compared next time.
  EXPECT_EQ(DungeonEventRules::KeyVideoReset(user, "20240503", Local(2024, 5, 4, 1)), "20240504");
  EXPECT_EQ(user.watchAdAwardKeyCount, 0);
  // The count is set back to 1, because the reset above has already made it 0 and a further reset
  // could not be seen.
  user.watchAdAwardKeyCount = 1;
  EXPECT_EQ(DungeonEventRules::KeyVideoReset(user, "", Local(2024, 12, 31)), "20241231");
  EXPECT_EQ(user.watchAdAwardKeyCount, 0);
}

// The order of choice is free entry, key, video, no way in. A free entry wins even over three
// keys, and a key wins over the video.
TEST(DungeonEventRules, EnterButtonsByFreeEntryKeysAndTheDaysVideo) {
  using Button = DungeonEventRules::EnterButton;
  struct Case {
    bool free;
    int keys, videosWatched;
    Button button;
    bool cardEnterable;
  };
  const Case cases[] = {
      {true, 0, 1, Button::Free, true},  {true, 3, 0, Button::Free, true},   {false, 2, 1, Button::Key, true},
      {false, 0, 0, Button::Video, true}, {false, 0, 1, Button::NoWay, false},
  };
  for (const Case& c : cases) {
    Data::UserData user;
    user.dungeonKey = c.keys;
    user.watchAdAwardKeyCount = c.videosWatched;
    EXPECT_EQ(DungeonEventRules::ChooseEnterButton(user, c.free), c.button) << c.free << c.keys << c.videosWatched;
    // In these cases the card can be entered exactly when the button is something other than
    // NoWay.
    EXPECT_EQ(DungeonEventRules::CardEnterable(user, c.free), c.cardEnterable) << c.free << c.keys << c.videosWatched;
  }
}

// ShownLevel takes the kind, the tier on display, the tier reached and the stored level. The
// stored level counts when the two tiers are equal, and otherwise the tier's full length is shown.
TEST(DungeonEventRules, AnEarlierTierShowsAllItsLevels) {
  const auto& dungeon = DungeonEventRules::KindOf(LevelType::Dungeon);
  const auto& boss = DungeonEventRules::KindOf(LevelType::Boss);
  EXPECT_EQ(dungeon.levelsPerTier, 10);
  EXPECT_EQ(boss.levelsPerTier, 7);
  EXPECT_EQ(DungeonEventRules::ShownLevel(dungeon, 3, 3, 4), 4);
  EXPECT_EQ(DungeonEventRules::ShownLevel(dungeon, 2, 3, 4), 10);
  // Tier 1 lies below tier 2, so the stored level 1 is ignored and all seven levels show.
  EXPECT_EQ(DungeonEventRules::ShownLevel(boss, 1, 2, 1), 7);
  EXPECT_EQ(DungeonEventRules::ShownLevel(boss, 2, 2, 99), 7) << "a stored level past the tier's end is capped";
}

TEST(DungeonEventRules, AnEntrySpendsTheFreeEntryOrAKeyNeverBoth) {
  struct Case {
    LevelType type;
    bool free;
    int freeAfter, keysAfter;
  };
  const Case cases[] = {{LevelType::Dungeon, true, 0, 2}, {LevelType::Dungeon, false, 1, 1},
                        {LevelType::Boss, true, 0, 2},    {LevelType::Boss, false, 1, 1}};
  for (const Case& c : cases) {
    Data::DataPlayer player;
    // Two keys make a spent key, 2 to 1, distinct from an untouched count. The free entry is not
    // set, so the cases rely on the record starting with one.
    player.userData.dungeonKey = 2;
    // Both levels start at 5, so that the return to level 1 on entering can be seen.
    player.userData.currentDungeonEventLevel = 5;
    player.userData.currentBossEventLevel = 5;
    DungeonEventRules::SpendEntry(player, c.type, c.free);
    EXPECT_EQ(DungeonEventRules::FreeEntries(player.userData, c.type), c.freeAfter);
    EXPECT_EQ(player.userData.dungeonKey, c.keysAfter);
    EXPECT_EQ(c.type == LevelType::Boss ? player.userData.currentBossEventLevel : player.userData.currentDungeonEventLevel, 1);
  }
}

TEST(ResearchRules, PricesGrowByFourTenthsRoundedToFives) {
  // The price is 10 x 1.4^(level - 1), rounded to the nearest 5. Level 4 gives 27.44 and so 25;
  // level 5 gives 38.4 and so 40. Growth runs on the unrounded value, since 25 x 1.4 would be 35.
  const int expected[] = {10, 15, 20, 25, 40, 55, 75, 105, 150, 205, 290, 405};
  for (int level = 1; level <= 12; ++level)
    EXPECT_EQ(ResearchRules::GetUnitUpgradePrice(level), expected[level - 1]) << "level " << level;
  // The formula gives about 10^30 here, far beyond an int, so the result has to be limited and
  // must not wrap to a negative price.
  EXPECT_GT(ResearchRules::GetUnitUpgradePrice(200), 0) << "a level far past the tables stays a positive price";
}

TEST(ResearchRules, ChainStatesFollowTheAttributeBefore) {
  using State = ResearchRules::CellState;
  struct Case {
    bool firstUnlocked;
    int firstLevel;  // 0: no stored level
    bool secondUnlocked;
    State first, second;
  };
  // Levels 4 and 5 of the first attribute are the two sides of the limit: at 4 the second still
  // waits, at 5 it can be unlocked. While the first is locked, the second is covered.
  const Case cases[] = {
      {false, 0, false, State::CanUnlock, State::Covered}, {true, 1, false, State::Unlocked, State::Waiting},
      {true, 4, false, State::Unlocked, State::Waiting},   {true, 5, false, State::Unlocked, State::CanUnlock},
      {true, 9, true, State::Unlocked, State::Unlocked},
  };
  for (const Case& c : cases) {
    Data::UserData user;
    // The second argument of StateOf is a position in this chain and not an attribute id, so 0, 1
    // and 2 stand for 101, 102 and 103.
    Data::UserData::Map<int, bool> chain{{101, c.firstUnlocked}, {102, c.secondUnlocked}, {103, false}};
    // Zero leaves the map without an entry, which differs from storing a level of 0.
    if (c.firstLevel > 0) user.unitLevelDic[101] = c.firstLevel;
    EXPECT_EQ(ResearchRules::StateOf(chain, 0, user), c.first) << c.firstLevel;
    EXPECT_EQ(ResearchRules::StateOf(chain, 1, user), c.second) << c.firstLevel;
    // The third looks at the second in the same way. An unlocked second has no stored level here,
    // so it counts as level 1, short of 5, and the third waits.
    EXPECT_EQ(ResearchRules::StateOf(chain, 2, user), c.secondUnlocked ? State::Waiting : State::Covered);
  }
  EXPECT_EQ(ResearchRules::Level(Data::UserData(), 101), 1) << "no stored level counts as level 1";
}

}  // namespace
}  // namespace Corvel
