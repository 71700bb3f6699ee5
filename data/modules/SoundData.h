// SoundData: one sound: its asset, its group and its play parameters (Sound row, AssetsPath row).
// Reads through the rows it was built from; the rows and linked records outlive it.
#pragma once
#include <string_view>
#include <string>

#include "data/modules/SoundGroupData.h"
#include "data/modules/SoundPlayParamData.h"
#include "data/rows/DRAssetsPath.h"
#include "data/rows/DRSound.h"

namespace Corvel::Data {

class SoundData {
 public:
  SoundData(const DRSound& row, const DRAssetsPath& assetsPath, const Data::SoundGroupData& soundGroupData,
            const Data::SoundPlayParamData& soundPlayParam)
      : row_(&row), assetsPath_(&assetsPath), soundGroupData_(&soundGroupData), soundPlayParam_(&soundPlayParam) {}

  int id() const { return row_->Id(); }
  std::string_view AssetPath() const { return assetsPath_->AssetPath(); }
  const Data::SoundGroupData* SoundGroupData() const { return soundGroupData_; }
  const Data::SoundPlayParamData* SoundPlayParam() const { return soundPlayParam_; }

 private:
  const DRSound* row_;
  const DRAssetsPath* assetsPath_;
  const Data::SoundGroupData* soundGroupData_;
  const Data::SoundPlayParamData* soundPlayParam_;
};

}  // namespace Corvel::Data
