#include "data/modules/DataOnlineReward.h"

#include "shell/entry/DataModuleRegistry.h"

namespace Corvel::Data {
CORVEL_REGISTER_DATA_MODULE(DataOnlineReward, "Corvel.Data.DataOnlineReward")

void DataOnlineReward::OnPreload() { LoadDataTable("OnlineReward"); }

void DataOnlineReward::OnLoad() {
  dicOnlineRewardData =
      BuildRowRecordMap<OnlineRewardData>(GetLoadedDataTable<DROnlineReward>("OnlineReward"), "OnlineReward");
}

Platform::OrderedMap<int, int> DataOnlineReward::GetOnlineRewardTime() const {
  Platform::OrderedMap<int, int> times;
  for (const auto& [id, reward] : dicOnlineRewardData) times.emplace(id, reward.Time());
  return times;
}

}  // namespace Corvel::Data
