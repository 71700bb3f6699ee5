/*
 * Decides once per calendar date which daily tasks the player gets, and tells how many of them
 * count and whether they are done. The functions keep no state of their own: date, index and tasks
 * live in the user record passed in, and saving is left to the caller.
 */
#include "screens/meta/tasks/DailyTaskDraw.h"

#include <algorithm>

#include "data/player/UserData.h"
#include "platform/core/Log.h"

namespace Corvel {

using Platform::Log;

DailyTaskDraw::Roll DailyTaskDraw::RollOf(Platform::Random& random) {
  // Captures the source by reference, so it has to outlive the returned roll.
  return [&random](int total) { return random.Range(0, total); };
}

bool DailyTaskDraw::DrawIfNewDay(Data::UserData& userData, std::vector<Data::DailyTask> pool, int dailyCount,
                                 Platform::DateTime now, const Roll& roll) {
  // Compares dates, not elapsed time: 23:50 to 00:10 draws again, while a clock set back does not.
  if (now.Date() <= userData.lastUpdateDailyTaskTime.Date()) return false;
  userData.lastUpdateDailyTaskTime = now;
  userData.currentDailyTaskIndex = 0;
  userData.dailyTasks = Draw(std::move(pool), dailyCount, roll);
  return true;
}

std::vector<Data::DailyTask> DailyTaskDraw::Draw(std::vector<Data::DailyTask> pool, int count, const Roll& roll) {
  std::vector<Data::DailyTask> drawn;
  for (Data::DailyTask& task : pool)
    if (task.weight < 0) {
      Log::Warning("Daily task {0} has the weight {1}; it is never drawn.", task.id, task.weight);
      task.weight = 0;
    }
  // With weights 5, 0, 3 the total is 8: a roll of 4 takes the first row and 5 takes the third.
  // The zero row never lifts the running sum, so it can't be picked.
  while (static_cast<int>(drawn.size()) < count && !pool.empty()) {
    long long total = 0;
    for (const Data::DailyTask& task : pool) total += task.weight;
    if (total <= 0) {
      Log::Warning("Daily tasks: the {0} tasks left weigh 0 in all; {1} of {2} were drawn today.", pool.size(),
                   drawn.size(), count);
      break;
    }
    const int capped = static_cast<int>(std::min<long long>(total, 0x7fffffff));
    // Keeps the roll below the total, so the loop below finds a row and erase never gets the end
    // iterator.
    const int r = std::clamp(roll(capped), 0, capped - 1);
    long long running = 0;
    auto taken = pool.begin();
    for (; taken != pool.end(); ++taken) {
      running += taken->weight;
      if (running > r) break;
    }
    drawn.push_back(*taken);
    pool.erase(taken);
  }
  return drawn;
}

int DailyTaskDraw::TaskTotal(const Data::UserData& userData, int dailyCount) {
  return std::min(dailyCount, static_cast<int>(userData.dailyTasks.size()));
}

bool DailyTaskDraw::AllDone(const Data::UserData& userData, int dailyCount) {
  // A day with no tasks has total 0, so index 0 already counts as done.
  return userData.currentDailyTaskIndex >= TaskTotal(userData, dailyCount);
}

}  // namespace Corvel
