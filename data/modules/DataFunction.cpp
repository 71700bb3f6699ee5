/*
 * Builds the function records by row id from the loaded Function table, and on unload drops the
 * table and the records together.
 */
#include "data/modules/DataFunction.h"

#include "shell/entry/DataModuleRegistry.h"

namespace Corvel::Data {
CORVEL_REGISTER_DATA_MODULE(DataFunction, "Corvel.Data.DataFunction")

void DataFunction::OnPreload() { LoadDataTable("Function"); }

void DataFunction::OnLoad() {
  dicFunctionData = BuildRowRecordMap<FunctionData>(GetLoadedDataTable<DRFunction>("Worker"), "Function");
}

void DataFunction::OnUnload() {
  DestroyLoadedDataTable<DRFunction>();
  dicFunctionData.clear();
}

}  // namespace Corvel::Data
