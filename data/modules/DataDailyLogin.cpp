/*
 * Requests the DailyLogin table, builds its records on load, and drops both on unload.
 */
#include "data/modules/DataDailyLogin.h"

#include "shell/entry/DataModuleRegistry.h"

namespace Corvel::Data {
CORVEL_REGISTER_DATA_MODULE(DataDailyLogin, "Corvel.Data.DataDailyLogin")

void DataDailyLogin::OnPreload() { LoadDataTable("DailyLogin"); }

void DataDailyLogin::OnLoad() {
  // The row class selects the table; the name passed to GetLoadedDataTable only appears in its
  // exception text.
  dicDailyLoginData =
      BuildRowRecordMap<DailyLoginData>(GetLoadedDataTable<DRDailyLogin>("DRDailyLogin"), "DailyLogin");
}

void DataDailyLogin::OnUnload() {
  DestroyLoadedDataTable<DRDailyLogin>();
  dicDailyLoginData.clear();
}

}  // namespace Corvel::Data
