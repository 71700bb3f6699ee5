/*
 * Loads the online rewards by id and prepares the player's entries for them. The overload without
 * arguments finds the player module and passes its map to the other one, which does the filling.
 */
#include "data/modules/DataOnlineReward.h"

#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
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

void DataOnlineReward::InitOnlineRewardInfo() const {
  DataPlayer* player = FindData<DataPlayer>();
  if (player == nullptr) {
    Platform::Log::Error("InitOnlineRewardInfo: there is no player data; the online rewards are not set up.");
    return;
  }
  // Works on the player's own map by reference, so new entries appear directly in the user data.
  InitOnlineRewardInfo(player->userData.onlineRewardInfo);
}

void DataOnlineReward::InitOnlineRewardInfo(OnlineRewardInfo& onlineRewardInfo) const {
  // Only missing ids are added, so calling this again keeps what the player has reached or claimed
  // and picks up rewards new to the table.
  for (const auto& [id, reward] : dicOnlineRewardData)
    if (onlineRewardInfo.find(id) == onlineRewardInfo.end()) onlineRewardInfo.emplace(id, ValueTuple<bool, bool>{false, false});
}

}  // namespace Corvel::Data
