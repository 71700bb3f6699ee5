/*
 * Requests the Unit and Enemy tables in the preload step and, once they are loaded, turns each
 * into a map of records by row id; unloading destroys both tables and empties both maps.
 */
#include "data/modules/DataUnit.h"

#include "shell/entry/DataModuleRegistry.h"

namespace Corvel::Data {
CORVEL_REGISTER_DATA_MODULE(DataUnit, "Corvel.Data.DataUnit")

void DataUnit::OnPreload() {
  LoadDataTable("Unit");
  LoadDataTable("Enemy");
}

void DataUnit::OnLoad() {
  dicUnitData = BuildRowRecordMap<UnitData>(GetLoadedDataTable<DRUnit>("Worker"), "Unit");
  dicEnemyData = BuildRowRecordMap<EnemyData>(GetLoadedDataTable<DREnemy>("Worker"), "Enemy");
}

void DataUnit::OnUnload() {
  DestroyLoadedDataTable<DRUnit>();
  DestroyLoadedDataTable<DREnemy>();
  dicUnitData.clear();
  dicEnemyData.clear();
}

}  // namespace Corvel::Data
