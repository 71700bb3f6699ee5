// DREpisode: one row of the Episode table (loaded by DataLevel).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DREPISODE_COLUMNS(X) \
  X(2, std::span<const int>, EnermyIds) \
  X(3, std::string_view, Map) \
  X(4, std::string_view, BrickSprite) \
  X(5, std::string_view, BigBrickSprite)

class DREpisode : public DataRow {
  CORVEL_DATA_ROW(DREpisode, CORVEL_DREPISODE_COLUMNS)
};

}  // namespace Corvel
