/*
 * Loads the daily tasks, pass missions and pass levels into separate maps. From the first two it
 * also makes new lists of progress objects, which callers own and may change without touching the
 * loaded records.
 */
#include "data/modules/DataMission.h"

#include "platform/core/Log.h"
#include "shell/entry/DataModuleRegistry.h"

namespace Corvel::Data {
CORVEL_REGISTER_DATA_MODULE(DataMission, "Corvel.Data.DataMission")

void DataMission::OnPreload() {
  LoadDataTable("MissionLang");
  LoadDataTable("PassMIssionLang");
  LoadDataTable("Pass");
}

void DataMission::OnLoad() {
  dicMissionData = BuildRowRecordMap<MissionData>(GetLoadedDataTable<DRMissionLang>("MissionLang"), "MissionLang");
  dicPassMissionData =
      BuildRowRecordMap<PassMissionData>(GetLoadedDataTable<DRPassMIssionLang>("PassMissionLang"), "PassMIssionLang");
  m_PassData = BuildRowRecordMap<PassData>(GetLoadedDataTable<DRPass>("Pass"), "Pass");
}

Platform::OrderedMap<int, int> DataMission::GetMissionWeightDic() const {
  Platform::OrderedMap<int, int> weights;
  // Ids are already unique as keys of the record map, so emplace never drops a weight here.
  for (const auto& [id, mission] : dicMissionData) weights.emplace(id, mission.Weight());
  return weights;
}

std::vector<DailyTask> DataMission::GetDailyTasks() const {
  std::vector<DailyTask> tasks;
  tasks.reserve(dicMissionData.size());
  for (const auto& [id, mission] : dicMissionData) tasks.emplace_back(id, mission.Weight(), mission.Value());
  return tasks;
}

std::vector<PassMission> DataMission::GetPassMissions() const {
  std::vector<PassMission> missions;
  missions.reserve(dicPassMissionData.size());
  for (const auto& [id, passMissionData] : dicPassMissionData) {
    Platform::Log::Info("passMissionData.Id: {0}", id);
    // The description is turned into a string of its own for the new mission. The vector was
    // reserved to the number of rows, so adding does not reallocate.
    missions.emplace_back(id, passMissionData.Value(), std::string(passMissionData.Desc()));
  }
  return missions;
}

}  // namespace Corvel::Data
