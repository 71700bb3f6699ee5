// DataOnlineReward: the rewards for online time (OnlineReward table), and the entries the
// player record keeps for them.
#pragma once
#include "data/modules/DataBase.h"
#include "data/modules/OnlineRewardData.h"
#include "data/modules/RowRecordMap.h"
#include "data/player/ValueTuple.h"
#include "platform/core/OrderedMap.h"

namespace Corvel::Data {

class DataOnlineReward : public DataBase {
 public:
  // Reward id -> (reached, claimed), as the player record keeps it.
  using OnlineRewardInfo = Platform::OrderedMap<int, ValueTuple<bool, bool>>;

  // Null when absent.
  const OnlineRewardData* GetOnlineRewardData(int id) const { return FindRecord(dicOnlineRewardData, id); }
  const RowRecordMap<OnlineRewardData>& GetAllOnlineRewardData() const { return dicOnlineRewardData; }
  // A new map reward id -> Time, in row order.
  Platform::OrderedMap<int, int> GetOnlineRewardTime() const;

  // On the player record's onlineRewardInfo (the battle controller calls it when the level
  // procedure starts); logged and skipped when there is no player module.
  void InitOnlineRewardInfo() const;
  // Adds (not reached, not claimed) for every reward id the map lacks, in row order; entries
  // already there stay as they are.
  void InitOnlineRewardInfo(OnlineRewardInfo& onlineRewardInfo) const;

 protected:
  void OnPreload() override;
  void OnLoad() override;

 private:
  RowRecordMap<OnlineRewardData> dicOnlineRewardData;
};

}  // namespace Corvel::Data
