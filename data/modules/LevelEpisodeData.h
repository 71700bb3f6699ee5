// LevelEpisodeData: one episode of the main line (an Episode row): the enemies random map cells
// choose from, the background and the sprites of its two brick enemies.
#pragma once
#include <string>
#include <vector>

#include "data/modules/RowRecord.h"
#include "data/rows/DREpisode.h"

namespace Corvel::Data {

class LevelEpisodeData : public RowRecord<DREpisode> {
 public:
  using RowRecord::RowRecord;

  const std::vector<int>& EnermyIds() const { return row().EnermyIds(); }
  const std::string& Map() const { return row().Map(); }
  const std::string& BrickSprite() const { return row().BrickSprite(); }
  const std::string& BigBrickSprite() const { return row().BigBrickSprite(); }
};

}  // namespace Corvel::Data
