/*
 * Turns each PoolParam row into a record owned by the module's map.
 */
#include "data/modules/DataPoolParam.h"

#include "shell/entry/DataModuleRegistry.h"

namespace Corvel::Data {
CORVEL_REGISTER_DATA_MODULE(DataPoolParam, "Corvel.Data.DataPoolParam")

void DataPoolParam::OnPreload() { LoadDataTable("PoolParam"); }

void DataPoolParam::OnLoad() {
  const auto& table = GetLoadedDataTable<DRPoolParam>("PoolParam");
  // Emptied before filling, so a repeated load starts afresh and rows gone from the table leave no
  // record behind.
  dicPoolParamData.Clear();
  for (const DRPoolParam* row : table.GetAllDataRows())
    dicPoolParamData.Add(row->Id(), std::make_unique<PoolParamData>(*row));
}

void DataPoolParam::OnUnload() {
  DestroyLoadedDataTable<DRPoolParam>();
  dicPoolParamData.Clear();
}

}  // namespace Corvel::Data
