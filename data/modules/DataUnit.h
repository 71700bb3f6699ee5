// DataUnit: the player's unit kinds and the enemies (Unit and Enemy tables), by row id.
#pragma once
#include <vector>

#include "data/modules/DataBase.h"
#include "data/modules/EnemyData.h"
#include "data/modules/RowRecordMap.h"
#include "data/modules/UnitData.h"

namespace Corvel::Data {

class DataUnit : public DataBase {
 public:
  // Null when the id is not a row.
  const UnitData* GetUnitData(int id) const { return FindRecord(dicUnitData, id); }
  const EnemyData* GetEnemyData(int id) const { return FindRecord(dicEnemyData, id); }
  const RowRecordMap<UnitData>& GetAllUnitData() const { return dicUnitData; }
  // A new array, in row order (the battle takes its bosses from it).
  std::vector<const EnemyData*> GetAllEnemyData() const { return RecordsInOrder(dicEnemyData); }

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  RowRecordMap<UnitData> dicUnitData;
  RowRecordMap<EnemyData> dicEnemyData;
};

}  // namespace Corvel::Data
