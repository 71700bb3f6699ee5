// DailyTaskDraw: the day's daily tasks in the player record. On the first ask of a later
// calendar date than the last draw it draws up to the day's number of tasks from the daily-task
// rows, weighted and without replacement, and starts again at the first task. A row of weight 0
// (or below) is never drawn; when the weights left add up to 0 the draw stops early (logged), so
// a day may hold fewer tasks than its number, and then only the drawn tasks count.
#pragma once
#include <functional>
#include <vector>

#include "data/player/DailyTask.h"
#include "platform/core/DateTime.h"
#include "platform/core/Random.h"

namespace Corvel::Data {
class UserData;
}

namespace Corvel {

class DailyTaskDraw {
 public:
  // A roll: a whole number r with 0 <= r < total.
  using Roll = std::function<int(int total)>;
  // The game's rolls, from its one seeded random source.
  static Roll RollOf(Platform::Random& random);

  // Draws into the record when `now` is on a later date than its last draw; true when it drew.
  static bool DrawIfNewDay(Data::UserData& userData, std::vector<Data::DailyTask> pool, int dailyCount,
                           Platform::DateTime now, const Roll& roll);
  // Up to `count` tasks taken from the pool: r = roll(total weight), the first task whose
  // running weight exceeds r is taken and leaves the pool.
  static std::vector<Data::DailyTask> Draw(std::vector<Data::DailyTask> pool, int count, const Roll& roll);
  // Tasks that count today: the day's number, or the number drawn when fewer were drawn.
  static int TaskTotal(const Data::UserData& userData, int dailyCount);
  // True when every counted task is done (the index at or past the total).
  static bool AllDone(const Data::UserData& userData, int dailyCount);
};

}  // namespace Corvel
