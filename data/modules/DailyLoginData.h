// DailyLoginData: one day of the seven-day login (a DailyLogin row; the id is the day, 1 to 7)
// with its free and video rewards (parsed on every read).
#pragma once
#include <string_view>
#include <fmt/format.h>

#include <string>

#include "data/modules/RewardTriple.h"
#include "data/modules/RowRecord.h"
#include "data/rows/DRDailyLogin.h"

namespace Corvel::Data {

class DailyLoginData : public RowRecord<DRDailyLogin> {
 public:
  using RowRecord::RowRecord;

  RewardTriple FreeRewardId() const {
    return RewardTriple::Parse(row().FreeRewardId(), fmt::format("DailyLogin {0}", Id()));
  }
  RewardTriple AdRewardId() const { return RewardTriple::Parse(row().AdRewardId(), fmt::format("DailyLogin {0}", Id())); }
  std::string_view TaponID() const { return row().TaponID(); }
};

}  // namespace Corvel::Data
