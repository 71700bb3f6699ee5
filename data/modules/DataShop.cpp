/*
 * Builds the shop records by row id from the loaded Shop table; unloading drops both the table and
 * the records.
 */
#include "data/modules/DataShop.h"

#include "shell/entry/DataModuleRegistry.h"

namespace Corvel::Data {
CORVEL_REGISTER_DATA_MODULE(DataShop, "Corvel.Data.DataShop")

void DataShop::OnPreload() { LoadDataTable("Shop"); }

void DataShop::OnLoad() { dicShopData = BuildRowRecordMap<ShopData>(GetLoadedDataTable<DRShop>("shop"), "Shop"); }

void DataShop::OnUnload() {
  DestroyLoadedDataTable<DRShop>();
  dicShopData.clear();
}

}  // namespace Corvel::Data
