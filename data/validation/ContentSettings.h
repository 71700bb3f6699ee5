// ContentSettings: the default-config values that the content rules depend on.
#pragma once

namespace Corvel::Data {

struct ContentSettings {
  int dungeonLevelId = 0;     // "dungeon_level_id": the Level row every dungeon level is fought on
  int missionDailyLimit = 0;  // "mission_daily_limit": daily tasks drawn each day
};

}  // namespace Corvel::Data
