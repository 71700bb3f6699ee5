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
#include "platform/core/Log.h"
#include "platform/core/OrderedMap.h"

namespace Corvel::Data {

class DailyTask;
class PassMission;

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

  // A new list of fresh daily tasks, one Task(id, Weight, Value) per daily-task row, in row
  // order (progress 0, not finished). Task is the player record's DailyTask.
  template <typename Task = DailyTask>
  std::vector<Task> GetDailyTasks() const {
    std::vector<Task> tasks;
    tasks.reserve(dicMissionData.size());
    for (const auto& [id, mission] : dicMissionData) tasks.emplace_back(id, mission.Weight(), mission.Value());
    return tasks;
  }
  // A new list of fresh pass missions, one Mission(id, Value, Desc) per pass-mission row, in
  // row order; logs "passMissionData.Id: <id>" for each. Mission is the player record's
  // PassMission.
  template <typename Mission = PassMission>
  std::vector<Mission> GetPassMissions() const {
    std::vector<Mission> missions;
    missions.reserve(dicPassMissionData.size());
    for (const auto& [id, passMissionData] : dicPassMissionData) {
      Platform::Log::Info("passMissionData.Id: {0}", id);
      missions.emplace_back(id, passMissionData.Value(), passMissionData.Desc());
    }
    return missions;
  }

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
