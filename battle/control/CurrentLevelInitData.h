// CurrentLevelInitData: what the map builders read for the level being fought; bricks take their
// sprites from SourceEpisodeData. The other fields are cleared at entry and stay empty.
#pragma once
#include <vector>

namespace Corvel::Data {
class LevelEpisodeData;
class LevelData;
}  // namespace Corvel::Data

namespace Corvel {

struct CurrentLevelInitData {
  std::vector<int> enemyIds;
  int enemyCount = 0;
  const Data::LevelEpisodeData* SourceEpisodeData = nullptr;
  const Data::LevelData* SourceLevelData = nullptr;
};

}  // namespace Corvel
