// LevelInitData: which level the battle controller has loaded: the level type, the main-line
// episode and level, or the event level, tier and (boss events) the main-line map between bosses.
#pragma once
#include "data/modules/LevelType.h"

namespace Corvel {

struct LevelInitData {
  Data::LevelType currentLevelType = Data::LevelType::MainLine;
  int currentMainLineEpisode = 0;
  int currentMainLineEpisodeLevel = 0;
  int currentSpecialLevel = 0;
  int currentSpecialLevelTier = 0;
  int currentSpecialLevelMainLineLevel = 0;
};

}  // namespace Corvel
