// PassData: one battle-pass level (a Pass row; the id is the level): the experience of this
// level (the levels' values add up to the thresholds) and its free and video rewards (parsed
// on every read).
#pragma once
#include <fmt/format.h>

#include "data/modules/RewardTriple.h"
#include "data/modules/RowRecord.h"
#include "data/rows/DRPass.h"

namespace Corvel::Data {

class PassData : public RowRecord<DRPass> {
 public:
  using RowRecord::RowRecord;

  int Exp() const { return row().Exp(); }
  RewardTriple FreeReward() const { return RewardTriple::Parse(row().FreeRewardId(), fmt::format("Pass {0}", Id())); }
  RewardTriple AdReward() const { return RewardTriple::Parse(row().AdRewardId(), fmt::format("Pass {0}", Id())); }
};

}  // namespace Corvel::Data
