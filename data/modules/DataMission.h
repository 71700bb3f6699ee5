// DataMission: the daily tasks, the battle-pass missions and the battle-pass levels
// (MissionLang, PassMIssionLang and Pass tables), and the fresh progress records the player
// record keeps for them.
#pragma once
#include <vector>

#include "data/modules/DataBase.h"
#include "data/modules/MissionData.h"
#include "data/modules/PassData.h"
#include "data/modules/PassMissionData.h"
#include "data/modules/RowRecordMap.h"
#include "data/player/DailyTask.h"
#include "data/player/PassMission.h"
#include "platform/core/OrderedMap.h"

namespace Corvel::Data {

class DataMission : public DataBase {
 public:
  // Null when absent.
  const MissionData* GetMissionData(int id) const { return FindRecord(dicMissionData, id); }
  const PassMissionData* GetPassMissionData(int id) const { return FindRecord(dicPassMissionData, id); }
  const PassData* GetPassData(int id) const { return FindRecord(m_PassData, id); }
  // Pass level -> PassData, in row order.
  const RowRecordMap<PassData>& GetAllPassData() const { return m_PassData; }
  // The number of daily-task rows.
  int GetMissionCount() const { return static_cast<int>(dicMissionData.size()); }
  // A new map task id -> Weight, in row order.
  Platform::OrderedMap<int, int> GetMissionWeightDic() const;

  // A new list of fresh daily tasks, one DailyTask(id, Weight, Value) per daily-task row, in
  // row order (progress 0, not finished).
  std::vector<DailyTask> GetDailyTasks() const;
  // A new list of fresh pass missions, one PassMission(id, Value, Desc) per pass-mission row,
  // in row order; logs "passMissionData.Id: <id>" for each.
  std::vector<PassMission> GetPassMissions() const;

  // All pass levels by id, in row order.
  const RowRecordMap<PassData>& dicPassData() const { return m_PassData; }

 protected:
  void OnPreload() override;
  void OnLoad() override;

 private:
  RowRecordMap<MissionData> dicMissionData;
  RowRecordMap<PassMissionData> dicPassMissionData;
  RowRecordMap<PassData> m_PassData;
};

}  // namespace Corvel::Data
