// DataSound: the sounds by id with their groups and play parameters (Sound, SoundGroup and
// SoundPlayParam tables). Groups and play parameters get a record only when a sound names
// them, in the order of first reference.
#pragma once
#include <vector>

#include "data/modules/DataBase.h"
#include "data/modules/RecordMap.h"
#include "data/modules/SoundData.h"
#include "data/modules/SoundGroupData.h"
#include "data/modules/SoundPlayParamData.h"

namespace Corvel::Data {

class DataSound : public DataBase {
 public:
  // Every lookup is null when absent.
  const SoundData* GetSoundDataBySoundId(int soundId) const { return dicSoundData.Get(soundId); }
  std::vector<const SoundData*> GetAllSoundData() const { return dicSoundData.GetAll(); }
  const SoundGroupData* GetSoundGroupDataBySoundId(int soundId) const;
  const SoundPlayParamData* GetSoundPlayParamDataBySoundId(int soundId) const;
  const SoundGroupData* GetSoundGroupDataById(int id) const { return dicSoundGroupData.Get(id); }
  const SoundPlayParamData* GetSoundPlayParamDataById(int id) const { return dicSoundPlayParamData.Get(id); }
  std::vector<const SoundGroupData*> GetAllSoundGroupData() const { return dicSoundGroupData.GetAll(); }
  std::vector<const SoundPlayParamData*> GetAllSoundPlayParamData() const { return dicSoundPlayParamData.GetAll(); }

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  RecordMap<SoundData> dicSoundData;
  RecordMap<SoundGroupData> dicSoundGroupData;
  RecordMap<SoundPlayParamData> dicSoundPlayParamData;
};

}  // namespace Corvel::Data
