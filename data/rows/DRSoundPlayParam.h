// DRSoundPlayParam: one row of the SoundPlayParam table (loaded by DataSound).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRSOUNDPLAYPARAM_COLUMNS(X) \
  X(3, float, Time) \
  X(4, bool, Mute) \
  X(5, bool, Loop) \
  X(6, int, Priority) \
  X(7, float, Volume) \
  X(8, float, FadeInSeconds) \
  X(9, float, Pitch) \
  X(10, float, PanStereo) \
  X(11, float, SpatialBlend) \
  X(12, float, MaxDistance) \
  X(13, float, DopplerLevel)

class DRSoundPlayParam : public DataRow {
  CORVEL_DATA_ROW(DRSoundPlayParam, CORVEL_DRSOUNDPLAYPARAM_COLUMNS)
};

}  // namespace Corvel
