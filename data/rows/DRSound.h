// DRSound: one row of the Sound table (loaded by DataSound).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRSOUND_COLUMNS(X) \
  X(3, std::string_view, Name) \
  X(4, int, AssetId) \
  X(5, int, SoundGroupId) \
  X(6, int, SoundPlayParamId)

class DRSound : public DataRow {
  CORVEL_DATA_ROW(DRSound, CORVEL_DRSOUND_COLUMNS)
};

}  // namespace Corvel
