/*
 * Builds the entity records and their groups from two tables, handing both to AddGroupedRecords
 * together with the asset paths and the pool parameters.
 */
#include "data/modules/DataEntity.h"

#include "data/modules/GroupedRecords.h"
#include "shell/entry/DataModuleRegistry.h"

namespace Corvel::Data {
CORVEL_REGISTER_DATA_MODULE(DataEntity, "Corvel.Data.DataEntity")

void DataEntity::OnPreload() {
  LoadDataTable("Entity");
  LoadDataTable("EntityGroup");
}

void DataEntity::OnLoad() {
  const auto& dtEntity = GetLoadedDataTable<DREntity>("Entity");
  const auto& dtEntityGroup = GetLoadedDataTable<DREntityGroup>("EntityGroup");
  // This throws when the module is missing, and it runs before the maps are cleared, so a failed
  // lookup leaves them untouched.
  const DataAssetsPath& assetsPath = RequireData<DataAssetsPath>("DataAssetsPath");
  dicEntityData.Clear();
  dicEntityGroupData.Clear();
  // DataPoolParam is optional here, unlike DataAssetsPath: FindData may give PooledGroupMaker a
  // null.
  AddGroupedRecords(
      dtEntity, dtEntityGroup, "EntityGroup", [](const DREntity& row) { return row.EntityGroupId(); },
      PooledGroupMaker<EntityGroupData, DREntityGroup>(FindData<DataPoolParam>()), assetsPath, dicEntityData,
      dicEntityGroupData);
}

void DataEntity::OnUnload() {
  DestroyLoadedDataTable<DREntity>();
  DestroyLoadedDataTable<DREntityGroup>();
  dicEntityData.Clear();
  dicEntityGroupData.Clear();
}

}  // namespace Corvel::Data
