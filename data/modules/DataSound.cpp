/*
 * Loads the sounds and joins each one with its group, its play parameters and its asset row.
 * Sounds drive the load: group and parameter records are made on demand while the sound rows are
 * walked, and later sounds reuse them.
 */
#include "data/modules/DataSound.h"

#include "data/modules/DataAssetsPath.h"
#include "data/modules/DataReferenceError.h"
#include "shell/entry/DataModuleRegistry.h"

namespace Corvel::Data {
CORVEL_REGISTER_DATA_MODULE(DataSound, "Corvel.Data.DataSound")

void DataSound::OnPreload() {
  LoadDataTable("Sound");
  LoadDataTable("SoundGroup");
  LoadDataTable("SoundPlayParam");
}

void DataSound::OnLoad() {
  const auto& dtSound = GetLoadedDataTable<DRSound>("Sound");
  const auto& dtSoundGroup = GetLoadedDataTable<DRSoundGroup>("SoundGroup");
  const auto& dtSoundPlayParam = GetLoadedDataTable<DRSoundPlayParam>("SoundPlayParam");
  const DataAssetsPath& assetsPath = RequireData<DataAssetsPath>("DataAssetsPath");
  dicSoundData.Clear();
  dicSoundGroupData.Clear();
  dicSoundPlayParamData.Clear();
  for (const DRSound* row : dtSound.GetAllDataRows()) {
    // A failed lookup of any of the three references leaves as an error naming Sound and this
    // row's id, and stops the load.
    DataReferenceError::ForRow("Sound", row->Id(), [&] {
      // The record is made only on the first reference: if two sounds name group 3, the second
      // gets the record the first one added.
      const SoundGroupData& group = dicSoundGroupData.GetOrAdd(
          row->SoundGroupId(), dtSoundGroup, "SoundGroup",
          [](const DRSoundGroup& groupRow) { return std::make_unique<SoundGroupData>(groupRow); });
      const SoundPlayParamData& playParam = dicSoundPlayParamData.GetOrAdd(
          row->SoundPlayParamId(), dtSoundPlayParam, "SoundPlayParam",
          [](const DRSoundPlayParam& paramRow) { return std::make_unique<SoundPlayParamData>(paramRow); });
      const DRAssetsPath& asset = assetsPath.GetDRAssetsPathByAssetsId(row->AssetId());
      // Added last, once all three references are resolved, so a sound in the map always has them.
      dicSoundData.Add(row->Id(), std::make_unique<SoundData>(*row, asset, group, playParam));
    });
  }
}

void DataSound::OnUnload() {
  DestroyLoadedDataTable<DRSound>();
  DestroyLoadedDataTable<DRSoundGroup>();
  DestroyLoadedDataTable<DRSoundPlayParam>();
  dicSoundData.Clear();
  dicSoundGroupData.Clear();
  dicSoundPlayParamData.Clear();
}

// Goes through the sound's record, so an unknown sound id gives null instead of a dereference.
const SoundGroupData* DataSound::GetSoundGroupDataBySoundId(int soundId) const {
  const SoundData* sound = dicSoundData.Get(soundId);
  return sound ? sound->SoundGroupData() : nullptr;
}

const SoundPlayParamData* DataSound::GetSoundPlayParamDataBySoundId(int soundId) const {
  const SoundData* sound = dicSoundData.Get(soundId);
  return sound ? sound->SoundPlayParam() : nullptr;
}

}  // namespace Corvel::Data
