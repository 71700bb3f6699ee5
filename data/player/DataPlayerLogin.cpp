// DataPlayer's login days, seven-day login, blesses and red points.
#include "data/player/DataPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/util/TimeUtility.h"

namespace Corvel::Data {

using Platform::DateTime;
using Platform::Log;

namespace {

using DayStates = std::vector<ValueTuple<int, int>>;

// States of one half of a login day, stored as plain ints in the record. Item1 of a day is the
// free reward and Item2 the ad reward, and each half has its own state.
constexpr int Locked = 0;
constexpr int Claimable = 1;
constexpr int Claimed = 2;

// "(free, ad)" per day joined by ",", as the seven-day log lines print them.
std::string DayStatesText(const DayStates& days) {
  std::string text;
  // The comma depends on the text so far, so the first day gets none: two days print as "(2,
  // 1),(0, 0)".
  for (const auto& day : days) text += fmt::format("{0}({1}, {2})", text.empty() ? "" : ",", day.Item1, day.Item2);
  return text;
}

// Both halves must be locked. A day with just one half claimed, such as (2, 1), is already open
// and must not be reset to claimable.
bool IsUnopened(const ValueTuple<int, int>& day) { return day.Item1 == Locked && day.Item2 == Locked; }

}  // namespace

// Adds a time stamp on every call, while loginDays rises only when the date differs from the
// stored one.
void DataPlayer::UpdateUserActualVisitTimeStamp() {
  userData.UserActualVisitTimeStamp.push_back(TimeUtility::GetCurrentTimeStamp());
  // A new calendar date, not just a new day of the month: 3 March and 3 April are two days.
  const DateTime now = TimeUtility::GetNetNow();
  if (now.Date() != userData.Date.Date()) {
    ++userData.loginDays;
    // Storing the new date is what stops a second call on the same day from counting again.
    userData.Date = now;
  }
}

// Opens day 1 if it is still locked. On later calls the day is claimable or claimed, so nothing
// changes and no event is sent.
void DataPlayer::InitSevenDaysLogin() {
  DayStates& days = userData.sevenDaysRewardInfo;
  Log::Info("start init seven days login reward. values:{0}", DayStatesText(days));
  // Guards the access to days[0] below, which is undefined on an empty list.
  if (days.empty()) {
    Log::Error("InitSevenDaysLogin: the record holds no login days.");
    return;
  }
  if (!IsUnopened(days[0])) return;
  if (auto* analytics = Analytics()) analytics->LogDailyLoginDesign(1);
  days[0] = {Claimable, Claimable};
}

// Opens the first day that is still locked in both halves. With (2, 2),(1, 1),(0, 0) the third day
// becomes (1, 1) and analytics gets day number 3. There is no date check here: each call opens one
// more day, so the caller decides when a new day is due. Once no locked day is left, nothing
// changes.
void DataPlayer::UnlockNextSevenDaysLoginReward() {
  DayStates& days = userData.sevenDaysRewardInfo;
  Log::Info("start unlock next seven days login reward. values:{0}", DayStatesText(days));
  auto next = std::find_if(days.begin(), days.end(), IsUnopened);
  if (next == days.end()) return;
  *next = {Claimable, Claimable};
  if (auto* analytics = Analytics()) analytics->LogDailyLoginDesign(static_cast<int>(next - days.begin()) + 1);
  Log::Info("end unlock next seven days login reward. values:{0}", DayStatesText(days));
}

// Needs both halves of every day claimed; a claimed free reward with an open ad reward is not
// enough. For an empty list all_of gives true.
bool DataPlayer::CheckAllLoginRewardClaimed() const {
  return std::all_of(userData.sevenDaysRewardInfo.begin(), userData.sevenDaysRewardInfo.end(),
                     [](const auto& day) { return day.Item1 == Claimed && day.Item2 == Claimed; });
}

bool DataPlayer::IsCanClaimedLoginReward(SevenDayRewardType rewardTye) const {
  const DayStates& days = userData.sevenDaysRewardInfo;
  switch (rewardTye) {
    case SevenDayRewardType::Free:
      return std::any_of(days.begin(), days.end(), [](const auto& day) { return day.Item1 == Claimable; });
    case SevenDayRewardType::Ad:
      return std::any_of(days.begin(), days.end(), [](const auto& day) { return day.Item2 == Claimable; });
  }
  return false;
}

// Null, with a log line, when the record lacks the bless, so callers must test the result before
// using it.
PlayerBlessData* DataPlayer::GetPlayerBlessData(EnumBlessType blessType) {
  PlayerBlessData* bless = Platform::FindOrNull(userData.blessDic, blessType);
  if (bless == nullptr) Log::Error("GetPlayerBlessData: bless {0} is not in the record.", static_cast<int>(blessType));
  return bless;
}

// True while at least one bless of the record is not running; an empty record gives false.
bool DataPlayer::CanGetBless() const {
  return std::any_of(userData.blessDic.begin(), userData.blessDic.end(),
                     [](const auto& bless) { return !bless.second.CheckIsBlessing(); });
}

bool DataPlayer::IsShowShopRedPoint() const {
  return std::any_of(userData.shopCountAndTime.begin(), userData.shopCountAndTime.end(),
                     [](const auto& offer) { return offer.second.FreeCount > 0; });
}

bool DataPlayer::CanClaimOnlineReward() const {
  return std::any_of(userData.onlineRewardInfo.begin(), userData.onlineRewardInfo.end(),
                     [](const auto& reward) { return reward.second.Item1 && !reward.second.Item2; });
}

// Not a pure query: with no reward pending, the first call of a UTC day returns true and stores
// the date, and the next call that day returns false. A pending reward returns true every time and
// leaves the stored date alone.
bool DataPlayer::CanClaimPassReward() {
  for (const auto& [passLevel, reached] : userData.canClaimPassRewardDic) {
    if (!reached) continue;
    auto claimed = userData.passMissionRewardDic.find(passLevel);
    if (claimed == userData.passMissionRewardDic.end()) {
      Log::Error("CanClaimPassReward: reached pass level {0} has no reward state; it is skipped.", passLevel);
      continue;
    }
    // A level is settled only when both flags are set, so (true, false) still counts as pending.
    if (!(claimed->second.Item1 && claimed->second.Item2)) return true;
  }
  // Nothing pending: remind once per UTC day.
  const DateTime today = DateTime::UtcNow().Date();
  if (today > userData.lastOpenPassMissionFormTime.Date()) {
    userData.lastOpenPassMissionFormTime = today;
    return true;
  }
  return false;
}

bool DataPlayer::CanClaimShareReward() const { return !userData.hasOpenedShareForm; }

// Picks the check for one red point. It cannot be const, because the pass check may write its
// reminder date; asking for PassRedPoint can therefore change the next answer.
bool DataPlayer::CheckRedPoint(RedPointTypeEnum redPoint) {
  switch (redPoint) {
    case RedPointTypeEnum::MainFormShop: return IsShowShopRedPoint();
    case RedPointTypeEnum::MainFormCardSkill: return IsHaveCanUpgradeCardSkill();
    // These four never light up. They are listed so that they return quietly and do not reach the
    // error log below, which is meant for values without a case.
    case RedPointTypeEnum::MainFormUBattlePrepare:
    case RedPointTypeEnum::MainFormDungeon:
    case RedPointTypeEnum::DungeonFormEvents:
    case RedPointTypeEnum::DungeonFormResearch: return false;
    case RedPointTypeEnum::SevenDaysLogin:
      // A free reward shows the point for as long as it is claimable. An ad reward alone shows it
      // just until hasDailyLoginPopup is set.
      return IsCanClaimedLoginReward(SevenDayRewardType::Free) ||
             (IsCanClaimedLoginReward(SevenDayRewardType::Ad) && !userData.hasDailyLoginPopup);
    case RedPointTypeEnum::ShareRedPoint: return !userData.hasOpenedShareForm;
    case RedPointTypeEnum::OnlineRedPoint: return CanClaimOnlineReward();
    case RedPointTypeEnum::PassRedPoint: return CanClaimPassReward();
    case RedPointTypeEnum::BlessRedPoint: return CanGetBless();
  }
  Log::Error("错误的红点枚举值");
  return false;
}

}  // namespace Corvel::Data
