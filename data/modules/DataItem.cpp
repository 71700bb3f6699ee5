/*
 * Loads the items together with the groups they name. Assets come from DataAssetsPath and pool
 * parameters from DataPoolParam, so both modules are consulted during the load.
 */
#include "data/modules/DataItem.h"

#include "data/modules/GroupedRecords.h"
#include "shell/entry/DataModuleRegistry.h"

namespace Corvel::Data {
CORVEL_REGISTER_DATA_MODULE(DataItem, "Corvel.Data.DataItem")

void DataItem::OnPreload() {
  LoadDataTable("Item");
  LoadDataTable("ItemGroup");
}

void DataItem::OnLoad() {
  const auto& dtItem = GetLoadedDataTable<DRItem>("Item");
  const auto& dtItemGroup = GetLoadedDataTable<DRItemGroup>("ItemGroup");
  const DataAssetsPath& assetsPath = RequireData<DataAssetsPath>("DataAssetsPath");
  dicItemData.Clear();
  dicItemGroupData.Clear();
  // The first lambda tells which group an item belongs to, and the maker builds that group's
  // record. DataPoolParam should hold its records by now, or the groups get no pool parameters.
  AddGroupedRecords(
      dtItem, dtItemGroup, "ItemGroup", [](const DRItem& row) { return row.ItemGroupId(); },
      PooledGroupMaker<ItemGroupData, DRItemGroup>(FindData<DataPoolParam>()), assetsPath, dicItemData,
      dicItemGroupData);
}

void DataItem::OnUnload() {
  DestroyLoadedDataTable<DRItem>();
  DestroyLoadedDataTable<DRItemGroup>();
  dicItemData.Clear();
  dicItemGroupData.Clear();
}

}  // namespace Corvel::Data
