/*
 * currentCount keeps rising past targetCount; isFinished is never cleared here.
 */
#include "data/player/DailyTask.h"

namespace Corvel::Data {

void DailyTask::IncreaseCount() {
  ++currentCount;
  if (currentCount >= targetCount) isFinished = true;
}

}  // namespace Corvel::Data
