// SoundPlayParamData: the play parameters a sound is played with (SoundPlayParam row).
// Reads through the rows it was built from; the rows and linked records outlive it.
#pragma once
#include <string>

#include "data/rows/DRSoundPlayParam.h"

namespace Corvel::Data {

class SoundPlayParamData {
 public:
  explicit SoundPlayParamData(const DRSoundPlayParam& row) : row_(&row) {}

  int Id() const { return row_->Id(); }
  float Time() const { return row_->Time(); }
  bool Mute() const { return row_->Mute(); }
  bool Loop() const { return row_->Loop(); }
  int Priority() const { return row_->Priority(); }
  float Volume() const { return row_->Volume(); }
  float FadeInSeconds() const { return row_->FadeInSeconds(); }
  float Pitch() const { return row_->Pitch(); }
  float PanStereo() const { return row_->PanStereo(); }
  float SpatialBlend() const { return row_->SpatialBlend(); }
  float MaxDistance() const { return row_->MaxDistance(); }
  float DopplerLevel() const { return row_->DopplerLevel(); }

 private:
  const DRSoundPlayParam* row_;
};

}  // namespace Corvel::Data
