// LevelType: the three kinds of level: the main line, dungeon events and boss events.
#pragma once

namespace Corvel::Data {

enum class LevelType : int {
  MainLine = 1,
  Dungeon = 2,
  Boss = 3,
};

}  // namespace Corvel::Data
