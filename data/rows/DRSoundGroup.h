// DRSoundGroup: one row of the SoundGroup table (loaded by DataSound).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRSOUNDGROUP_COLUMNS(X) \
  X(3, std::string_view, Name) \
  X(4, int, SoundAgentCount) \
  X(5, bool, AvoidBeingReplacedBySamePriority) \
  X(6, bool, Mute) \
  X(7, float, Volume)

class DRSoundGroup : public DataRow {
  CORVEL_DATA_ROW(DRSoundGroup, CORVEL_DRSOUNDGROUP_COLUMNS)
};

}  // namespace Corvel
