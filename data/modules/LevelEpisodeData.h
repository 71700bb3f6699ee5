// LevelEpisodeData: one episode of the main line (an Episode row): the enemies random map cells
// choose from, the background and the sprites of its two brick enemies.
#pragma once
#include <string_view>
#include <span>
#include <string>
#include <vector>

#include "data/modules/RowRecord.h"
#include "data/rows/DREpisode.h"

namespace Corvel::Data {

class LevelEpisodeData : public RowRecord<DREpisode> {
 public:
  using RowRecord::RowRecord;

  std::span<const int> EnermyIds() const { return row().EnermyIds(); }
  std::string_view Map() const { return row().Map(); }
  std::string_view BrickSprite() const { return row().BrickSprite(); }
  std::string_view BigBrickSprite() const { return row().BigBrickSprite(); }
};

}  // namespace Corvel::Data
