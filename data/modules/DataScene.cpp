/*
 * Loads the scenes by id, joining each row with the asset row it names in DataAssetsPath.
 */
#include "data/modules/DataScene.h"

#include "data/modules/DataAssetsPath.h"
#include "data/modules/DataReferenceError.h"
#include "shell/entry/DataModuleRegistry.h"

namespace Corvel::Data {
CORVEL_REGISTER_DATA_MODULE(DataScene, "Corvel.Data.DataScene")

void DataScene::OnPreload() { LoadDataTable("Scene"); }

void DataScene::OnLoad() {
  const auto& table = GetLoadedDataTable<DRScene>("Scene");
  const DataAssetsPath& assetsPath = RequireData<DataAssetsPath>("DataAssetsPath");
  dicSceneData.Clear();
  for (const DRScene* row : table.GetAllDataRows()) {
    // The asset is looked up before the record is added, so a scene with a failing lookup gets no
    // record. The error then names Scene and the row id, and ends the load.
    DataReferenceError::ForRow("Scene", row->Id(), [&] {
      const DRAssetsPath& asset = assetsPath.GetDRAssetsPathByAssetsId(row->AssetId());
      dicSceneData.Add(row->Id(), std::make_unique<SceneData>(*row, asset));
    });
  }
}

void DataScene::OnUnload() {
  DestroyLoadedDataTable<DRScene>();
  dicSceneData.Clear();
}

}  // namespace Corvel::Data
