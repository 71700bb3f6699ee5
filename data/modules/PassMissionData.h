// PassMissionData: one battle-pass mission (a PassMIssionLang row): its kind, text, target
// count and reward (parsed on every read).
#pragma once
#include <string_view>
#include <fmt/format.h>

#include <string>

#include "data/modules/RewardTriple.h"
#include "data/modules/RowRecord.h"
#include "data/player/PassMissionType.h"
#include "data/rows/DRPassMIssionLang.h"

namespace Corvel::Data {

class PassMissionData : public RowRecord<DRPassMIssionLang> {
 public:
  using RowRecord::RowRecord;

  PassMissionType Type() const { return static_cast<PassMissionType>(row().Type()); }
  std::string_view Desc() const { return row().Desc(); }
  // Target count.
  int Value() const { return row().Value(); }
  RewardTriple Reward() const {
    return RewardTriple::Parse(row().Reward(), fmt::format("PassMIssionLang {0}", Id()));
  }
};

}  // namespace Corvel::Data
