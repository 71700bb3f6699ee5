// DataOnlineReward: the rewards for online time (OnlineReward table), and the entries the
// player record keeps for them.
#pragma once
#include "data/modules/DataBase.h"
#include "data/modules/OnlineRewardData.h"
#include "data/modules/RowRecordMap.h"
#include "platform/core/Log.h"
#include "platform/core/OrderedMap.h"

namespace Corvel::Data {

class DataPlayer;

class DataOnlineReward : public DataBase {
 public:
  // Null when absent.
  const OnlineRewardData* GetOnlineRewardData(int id) const { return FindRecord(dicOnlineRewardData, id); }
  const RowRecordMap<OnlineRewardData>& GetAllOnlineRewardData() const { return dicOnlineRewardData; }
  // A new map reward id -> Time, in row order.
  Platform::OrderedMap<int, int> GetOnlineRewardTime() const;

  // Adds (not reached, not claimed) for every reward id the map lacks; entries already there
  // stay as they are. InfoMap maps an id to a (reached, claimed) pair.
  template <typename InfoMap>
  void InitOnlineRewardInfo(InfoMap& onlineRewardInfo) const {
    for (const auto& [id, reward] : dicOnlineRewardData)
      if (onlineRewardInfo.find(id) == onlineRewardInfo.end())
        onlineRewardInfo.emplace(id, typename InfoMap::mapped_type{false, false});
  }
  // The same on the player record's onlineRewardInfo (the battle controller calls it when the
  // level procedure starts); logged and skipped when there is no player module.
  template <typename Player = DataPlayer>
  void InitOnlineRewardInfo() const {
    Player* player = FindData<Player>();
    if (player == nullptr) {
      Platform::Log::Error("InitOnlineRewardInfo: there is no player data; the online rewards are not set up.");
      return;
    }
    InitOnlineRewardInfo(player->userData.onlineRewardInfo);
  }

 protected:
  void OnPreload() override;
  void OnLoad() override;

 private:
  RowRecordMap<OnlineRewardData> dicOnlineRewardData;
};

}  // namespace Corvel::Data
