/*
 * Counts progress on a battle-pass mission and reports its finish to analytics once, however often
 * progress is added afterwards.
 */
#include "data/player/PassMission.h"

#include "platform/core/Log.h"
#include "shell/analytics/GameAnalyticsManager.h"

namespace Corvel::Data {

void PassMission::IncreaseCount(int count) {
  currentCount += count;
  if (currentCount < targetCount) return;
  // Saved before the flag is set, so later calls can skip the event.
  const bool wasFinished = isFinished;
  isFinished = true;
  if (wasFinished) return;
  if (GameAnalyticsManager::Instance != nullptr)
    GameAnalyticsManager::Instance->LogPassTaskFinishDesign(id);
  else
    Platform::Log::Warning("Pass mission {0} finished with no analytics logger; the event is dropped.", id);
}

}  // namespace Corvel::Data
