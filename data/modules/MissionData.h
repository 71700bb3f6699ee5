// MissionData: one daily task (a MissionLang row): its kind, text, target count, draw weight
// and reward (parsed on every read).
#pragma once
#include <string_view>
#include <fmt/format.h>

#include <string>

#include "data/modules/RewardTriple.h"
#include "data/modules/RowRecord.h"
#include "data/player/DailyTaskType.h"
#include "data/rows/DRMissionLang.h"

namespace Corvel::Data {

class MissionData : public RowRecord<DRMissionLang> {
 public:
  using RowRecord::RowRecord;

  DailyTaskType Type() const { return static_cast<DailyTaskType>(row().Type()); }
  std::string_view Desc() const { return row().Desc(); }
  // Target count.
  int Value() const { return row().Value(); }
  int Weight() const { return row().Weight(); }
  RewardTriple Reward() const { return RewardTriple::Parse(row().Reward(), fmt::format("MissionLang {0}", Id())); }
};

}  // namespace Corvel::Data
