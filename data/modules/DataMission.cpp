#include "data/modules/DataMission.h"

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
  for (const auto& [id, mission] : dicMissionData) weights.emplace(id, mission.Weight());
  return weights;
}

}  // namespace Corvel::Data
