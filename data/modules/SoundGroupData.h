// SoundGroupData: one sound group as the sound component registers it (SoundGroup row).
// Reads through the rows it was built from; the rows and linked records outlive it.
#pragma once
#include <string_view>
#include <string>

#include "data/rows/DRSoundGroup.h"

namespace Corvel::Data {

class SoundGroupData {
 public:
  explicit SoundGroupData(const DRSoundGroup& row) : row_(&row) {}

  int Id() const { return row_->Id(); }
  std::string_view Name() const { return row_->Name(); }
  int SoundAgentCount() const { return row_->SoundAgentCount(); }
  bool AvoidBeingReplacedBySamePriority() const { return row_->AvoidBeingReplacedBySamePriority(); }
  bool Mute() const { return row_->Mute(); }
  float Volume() const { return row_->Volume(); }

 private:
  const DRSoundGroup* row_;
};

}  // namespace Corvel::Data
