// GridCell: one placed cell of a level map: its column, its row and what stands there
// (1 a brick enemy, 2 a big brick, 3 a random enemy of the episode).
#pragma once

namespace Corvel::Data {

struct GridCell {
  int column = 0;
  int row = 0;
  int kind = 0;

  bool operator==(const GridCell&) const = default;
};

}  // namespace Corvel::Data
