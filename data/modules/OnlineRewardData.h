// OnlineRewardData: one reward for online time (an OnlineReward row): the online seconds
// that unlock it and the reward (parsed on every read).
#pragma once
#include <fmt/format.h>

#include "data/modules/RewardTriple.h"
#include "data/modules/RowRecord.h"
#include "data/rows/DROnlineReward.h"

namespace Corvel::Data {

class OnlineRewardData : public RowRecord<DROnlineReward> {
 public:
  using RowRecord::RowRecord;

  int Time() const { return row().Time(); }
  RewardTriple Reward() const { return RewardTriple::Parse(row().Reward(), fmt::format("OnlineReward {0}", Id())); }
};

}  // namespace Corvel::Data
