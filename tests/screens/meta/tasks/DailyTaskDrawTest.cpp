// The day's draw of daily tasks: weights with injected rolls, draws without replacement, pools
// that run dry or weigh nothing, the once-a-date rule, and how many tasks a short day counts.
#include "screens/meta/tasks/DailyTaskDraw.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/player/UserData.h"
#include "platform/core/Log.h"

namespace Corvel {
namespace {

using Data::DailyTask;
using Platform::DateTime;
using Platform::LogLevel;

// Ids count from 1 in the order of the weights, so an expected id of 3 means the third weight in
// the list. Every task gets the target 10.
std::vector<DailyTask> Pool(const std::vector<int>& weights) {
  std::vector<DailyTask> pool;
  for (size_t i = 0; i < weights.size(); ++i) pool.emplace_back(static_cast<int>(i) + 1, weights[i], 10);
  return pool;
}

// Rolls that give the listed values in turn and note each total they were asked for.
struct ScriptedRolls {
  // There must be at least as many values as draws: at() throws when a test rolls more often than
  // it has scripted.
  std::vector<int> values;
  std::vector<int> totals{};
  size_t next = 0;
  DailyTaskDraw::Roll roll() {
    // The function keeps a pointer to this object, so the object must outlive the draw. In return
    // the totals can be read from it afterwards.
    return [this](int total) {
      totals.push_back(total);
      return values.at(next++);
    };
  }
};

// Keeps the order of the tasks, so comparing the ids also checks the order in which they were
// drawn.
std::vector<int> Ids(const std::vector<DailyTask>& tasks) {
  std::vector<int> ids;
  for (const auto& task : tasks) ids.push_back(task.id);
  return ids;
}

struct RollCase {
  int r;
  int taken;
};

class WeightedTake : public ::testing::TestWithParam<RollCase> {};

// The weights 1, 0, 3 run up to 1, 1, 4. Roll 0 is below 1 and takes task 1. Roll 1 is not below
// 1, passes the weightless task 2 and stops at task 3, since 4 exceeds it.
TEST_P(WeightedTake, TheFirstTaskWhoseRunningWeightExceedsTheRollIsTaken) {
  ScriptedRolls rolls{{GetParam().r}};
  auto drawn = DailyTaskDraw::Draw(Pool({1, 0, 3}), 1, rolls.roll());
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].id, GetParam().taken);
  EXPECT_EQ(rolls.totals, std::vector<int>{4});
}

// The four rolls cover the whole range of the total 4: one of them takes task 1 and three take
// task 3, matching the weights.
INSTANTIATE_TEST_SUITE_P(Weights1_0_3, WeightedTake,
                         ::testing::Values(RollCase{0, 1}, RollCase{1, 3}, RollCase{2, 3}, RollCase{3, 3}));

// A roll of 0 takes the first task that is left. The total starts at 2 + 5 + 1 + 4 = 12, falls by
// 2 to 10, then by 5 to 5, so a drawn task's weight no longer counts in later rolls.
TEST(DailyTaskDrawTest, DrawsWithoutReplacementAndEachRollSeesTheWeightLeft) {
  ScriptedRolls rolls{{0, 0, 0}};
  auto drawn = DailyTaskDraw::Draw(Pool({2, 5, 1, 4}), 3, rolls.roll());
  EXPECT_EQ(Ids(drawn), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(rolls.totals, (std::vector<int>{12, 10, 5}));
  EXPECT_EQ(drawn[1].weight, 5) << "a drawn task keeps its row's weight and target";
  EXPECT_EQ(drawn[1].targetCount, 10);
  EXPECT_EQ(drawn[1].currentCount, 0);
  EXPECT_FALSE(drawn[1].isFinished);
}

TEST(DailyTaskDrawTest, ShortPoolsAndPoolsOfNoWeightStopEarly) {
  struct Case {
    std::vector<int> weights;
    int count;
    std::vector<int> ids;
    bool logsNoWeight;
  };
  // The warning is expected only when tasks are still wanted and rows are left but weigh nothing.
  // In the second case task 2 is drawn with the total 4, and the two rows left weigh 0. An empty
  // pool or a count of 0 ends quietly.
  const Case cases[] = {
      {{3, 3}, 5, {1, 2}, false},           // fewer rows than the day's number
      {{0, 4, 0}, 3, {2}, true},            // only one task can be drawn
      {{0, 0}, 5, {}, true},                // nothing weighs anything
      {{}, 5, {}, false},                   // no rows at all
      {{-2, 1}, 2, {2}, true},              // a negative weight counts as none
      {{1, 1, 1}, 0, {}, false},            // a day of no tasks
  };
  for (const Case& c : cases) {
    // The capture is made anew for each case, so a warning from one case cannot satisfy the next.
    Platform::LogCapture log;
    ScriptedRolls rolls{std::vector<int>(10, 0)};
    auto drawn = DailyTaskDraw::Draw(Pool(c.weights), c.count, rolls.roll());
    EXPECT_EQ(Ids(drawn), c.ids) << ::testing::PrintToString(c.weights);
    EXPECT_EQ(log.Contains(LogLevel::Warning, "weigh 0"), c.logsNoWeight) << ::testing::PrintToString(c.weights);
    for (int total : rolls.totals) EXPECT_GT(total, 0) << "a roll is never asked for an empty range";
  }
}

// The roll 99 lies past the total of 3, so the last task, 3, is taken. The roll -5 then takes the
// first of the two left, task 1. A bad roll still yields a task from the pool.
TEST(DailyTaskDrawTest, ARollOutsideItsRangeTakesALastOrFirstTaskInsteadOfRunningOff) {
  ScriptedRolls rolls{{99, -5}};
  auto drawn = DailyTaskDraw::Draw(Pool({1, 1, 1}), 2, rolls.roll());
  EXPECT_EQ(Ids(drawn), (std::vector<int>{3, 1}));
}

TEST(DailyTaskDrawTest, DrawsOncePerCalendarDateAndStartsAgainAtTheFirstTask) {
  Data::UserData record;
  ScriptedRolls rolls{std::vector<int>(20, 0)};
  const DateTime morning(2024, 5, 3, 8, 0, 0);
  // The starting point for the rule: the earliest possible time lies before any real date, so a
  // new record's first call draws.
  ASSERT_EQ(record.lastUpdateDailyTaskTime, DateTime::MinValue());

  EXPECT_TRUE(DailyTaskDraw::DrawIfNewDay(record, Pool({1, 1, 1}), 2, morning, rolls.roll())) << "a new record draws";
  EXPECT_EQ(Ids(record.dailyTasks), (std::vector<int>{1, 2}));
  EXPECT_EQ(record.lastUpdateDailyTaskTime, morning);

  // Progress and index are changed so that a wrongly repeated draw would show: it would bring back
  // the count 0 and the index 0.
  record.dailyTasks[0].currentCount = 4;
  record.currentDailyTaskIndex = 1;
  // 8:00 plus 15.9 hours is 23:54 on the same date, so nothing is drawn.
  EXPECT_FALSE(DailyTaskDraw::DrawIfNewDay(record, Pool({1, 1, 1}), 2, morning.AddHours(15.9), rolls.roll()))
      << "later the same date";
  // Three days back is 30 April, a different date but an earlier one. Only a later date draws, so
  // setting the clock back cannot bring new tasks.
  EXPECT_FALSE(DailyTaskDraw::DrawIfNewDay(record, Pool({1, 1, 1}), 2, morning.AddDays(-3), rolls.roll()))
      << "a clock set back";
  EXPECT_EQ(record.dailyTasks[0].currentCount, 4);
  EXPECT_EQ(record.currentDailyTaskIndex, 1);

  record.dailyTasks[1].isFinished = true;  // yesterday's last task, finished and not claimed
  // One second past midnight, about 16 hours after the first draw.
  const DateTime nextDay(2024, 5, 4, 0, 0, 1);
  EXPECT_TRUE(DailyTaskDraw::DrawIfNewDay(record, Pool({0, 0, 1}), 2, nextDay, rolls.roll()))
      << "past midnight is a new date, not 24 hours later";
  EXPECT_EQ(record.currentDailyTaskIndex, 0);
  // Only task 3 has weight, so the new list holds one task although two were asked for. The old
  // list is replaced as a whole, including the finished task that was never claimed.
  EXPECT_EQ(Ids(record.dailyTasks), std::vector<int>{3});
  EXPECT_FALSE(record.dailyTasks[0].isFinished);
}

// The total is the smaller of the tasks drawn and the day's number, and the day is done once the
// index reaches it. With 2 drawn of 5, index 1 is still open and index 2 is done; with 6 drawn of
// 5, the day ends at index 5 and the sixth task does not count.
TEST(DailyTaskDrawTest, ADayCountsItsNumberOfTasksOrTheNumberDrawnWhenFewer) {
  struct Case {
    int drawn, dailyCount, index;
    int total;
    bool allDone;
  };
  const Case cases[] = {
      {5, 5, 0, 5, false}, {5, 5, 4, 5, false}, {5, 5, 5, 5, true},  {2, 5, 1, 2, false},
      {2, 5, 2, 2, true},  {0, 5, 0, 0, true},  {6, 5, 5, 5, true},  {3, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    Data::UserData record;
    record.dailyTasks = Pool(std::vector<int>(static_cast<size_t>(c.drawn), 1));
    record.currentDailyTaskIndex = c.index;
    EXPECT_EQ(DailyTaskDraw::TaskTotal(record, c.dailyCount), c.total) << c.drawn << " drawn of " << c.dailyCount;
    EXPECT_EQ(DailyTaskDraw::AllDone(record, c.dailyCount), c.allDone) << c.drawn << " drawn, index " << c.index;
  }
}

}  // namespace
}  // namespace Corvel
