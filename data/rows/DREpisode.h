// DREpisode: one row of the Episode table (loaded by DataLevel).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DREPISODE_COLUMNS(X) \
  X(2, std::vector<int>, EnermyIds) \
  X(3, std::string, Map) \
  X(4, std::string, BrickSprite) \
  X(5, std::string, BigBrickSprite)

class DREpisode : public DataRow {
  CORVEL_DATA_ROW(DREpisode, CORVEL_DREPISODE_COLUMNS)
};

}  // namespace Corvel
