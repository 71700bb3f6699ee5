// LevelControl: the card-skill attack counters and the clocks of the meta game: the day change
// with its daily resets, the online-time rewards and the battle-pass missions. They run at
// OnEnter and on the one-second tick, which stands still while the battle is paused.
#include "battle/control/LevelControl.h"

#include "data/modules/DataMission.h"
#include "data/modules/DataOnlineReward.h"
#include "data/modules/PassData.h"
#include "data/modules/PassMissionData.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "shell/events/DateChangedEventArgs.h"
#include "shell/events/OnlineRewardEventArgs.h"
#include "shell/events/OnlineRewardTimeCountDownEventArgs.h"
#include "shell/events/PassMissionValueChangeEventArgs.h"
#include "shell/events/RefreshBattlePrepareFormRedPointEventArgs.h"
#include "shell/util/TimeUtility.h"

namespace Corvel {

using Platform::DateTime;
using Platform::Log;
using Platform::Framework::GameEventArgs;

namespace {

// The pass-exp reward id of a pass mission.
constexpr int kPassExpRewardId = 8;

}  // namespace

// Loads the held day on first use, compares it with net time and, on a later day, stores the new
// date, announces it and runs the daily resets. A minimum currentDay means that the preference has
// not been read yet, so later ticks skip the parse.
void LevelControl::CheckAndFireDayChangeEvent() {
  Platform::PlayerPrefs& prefs = Platform::PlayerPrefs::Current();
  if (currentDay == DateTime::MinValue()) {
    const std::string held = prefs.GetString(CurrentDayKey, DateTime::MinValue().ToIsoString());
    if (!DateTime::TryParse(held, currentDay)) {
      Log::Warning("Player preference '{0}' holds '{1}', which is not a date; today is held instead.", CurrentDayKey,
                   held);
      // Holding today after an unreadable value means the check below sees the same day, so the
      // player gets no extra daily reset from a damaged preference.
      currentDay = TimeUtility::GetNetNow();
      prefs.SetString(CurrentDayKey, currentDay.ToIsoString());
    }
  }
  const DateTime now = TimeUtility::GetNetNow();
  const std::int64_t heldSeconds = TimeUtility::ConvertDateTimeToTimestamp(currentDay);
  // A clock set back changes nothing until it passes the held day again.
  if (TimeUtility::ConvertDateTimeToTimestamp(now) < heldSeconds || TimeUtility::CheckWithinToday(heldSeconds)) return;

  // The new day is held and written to disk before the event and the resets, so the next tick
  // finds today already held and does not run them again.
  currentDay = now;
  prefs.SetString(CurrentDayKey, currentDay.ToIsoString());
  prefs.Save();
  Fire(DateChangedEventArgs::Create());
  RecoverUserDailyItem();
  RecoverUserOnlineReward();
  RecoverOpenShareTime();
  if (dataPlayer) dataPlayer->userData.canWatchExpAd = true;
}

void LevelControl::RecoverUserDailyItem() {
  if (dataPlayer == nullptr) return;
  dataPlayer->UnlockNextSevenDaysLoginReward();
  dataPlayer->userData.hasDailyLoginPopup = false;
  // The free activation of the day: the bless screen offers it while this is true.
  auto& blesses = dataPlayer->userData.blessDic;
  for (auto it = blesses.begin(); it != blesses.end(); ++it) it.value().canFreeActive = true;
  dataPlayer->SaveData();
}

// Clears the reached and claimed state of the online rewards and restarts the count. It does not
// save by itself: CheckAndFireDayChangeEvent calls RecoverOpenShareTime next, and the SaveData
// there comes after these changes.
void LevelControl::RecoverUserOnlineReward() {
  if (dataPlayer == nullptr) return;
  Data::UserData& user = dataPlayer->userData;
  for (auto it = user.onlineRewardInfo.begin(); it != user.onlineRewardInfo.end(); ++it)
    it.value() = Data::ValueTuple<bool, bool>{false, false};
  startGameTime = TimeUtility::GetCurrentTimeStamp();
  user.onlineTime = 0;
  // The time read at OnEnter is yesterday's: today's online time starts from nothing.
  userOnlineTime = 0;
  user.isShowOnlineRewardClock = true;
}

void LevelControl::RecoverOpenShareTime() {
  if (dataPlayer == nullptr) return;
  dataPlayer->userData.hasOpenedShareForm = false;
  dataPlayer->SaveData();
}

// Marks the online rewards whose time has come, sends the countdown for the next one and announces
// what was reached. With thresholds of 60, 300 and 600 seconds and 320 seconds online, one call
// marks the first two, sends a countdown of 280 and announces the second id.
void LevelControl::CheckAndFireMinuteChangeEvent() {
  if (dataPlayer == nullptr || !dataPlayer->CheckFunctionUnlocked(Data::EnumFunction::Online_Reward)) return;
  auto& info = dataPlayer->userData.onlineRewardInfo;
  // Time carried over from earlier sessions plus the seconds since startGameTime; the day reset
  // has to restart both parts or yesterday's time would count again.
  const float online = userOnlineTime + static_cast<float>(TimeUtility::GetCurrentTimeStamp() - startGameTime);
  int lastReached = 0;
  for (const auto& [id, seconds] : onlineRewardInfo) {
    auto entry = info.find(id);
    // Item1 records that the threshold was reached. Skipping such entries keeps a reward from
    // being announced twice and leaves its Item2 untouched.
    if (entry != info.end() && entry->second.Item1) continue;
    if (online >= static_cast<float>(seconds)) {
      info[id] = Data::ValueTuple<bool, bool>{true, false};
      lastReached = id;
      continue;
    }
    // The walk stops at the first unreached reward, so onlineRewardInfo has to run in ascending
    // order of seconds for the countdown to name the nearest one.
    Fire(OnlineRewardTimeCountDownEventArgs::Create(static_cast<float>(seconds) - online));
    break;
  }
  // Zero stands for nothing newly reached, which means reward ids have to be non-zero.
  if (lastReached == 0) return;
  Fire(OnlineRewardEventArgs::Create(lastReached));
  Fire(RefreshBattlePrepareFormRedPointEventArgs::Create());
}

// Turns the exp of each pass level into a running total: 100, 150 and 200 become 100, 250 and 450.
// CheckLevelUpAndReward compares these totals with userExp. Reward entries that already exist are
// kept, so stored flags survive a new call.
void LevelControl::InitUserExpDic() {
  if (dataMission == nullptr || dataPlayer == nullptr) return;
  int sum = 0;
  for (const auto& [level, pass] : dataMission->dicPassData()) {
    if (passExpDic.find(level) == passExpDic.end()) {
      sum += pass.Exp();
      passExpDic[level] = sum;
    }
    auto& rewards = dataPlayer->userData.passMissionRewardDic;
    if (rewards.find(level) == rewards.end()) rewards[level] = Data::ValueTuple<bool, bool>{false, false};
  }
}

void LevelControl::InitPassMission() {
  if (dataMission == nullptr || dataPlayer == nullptr) return;
  Data::UserData& user = dataPlayer->userData;
  const DateTime today = DateTime::UtcNow().Date();
  // The refresh follows the UTC date, not the net time used for the day change. A stored date
  // equal to or later than today keeps the current list and its counters.
  if (user.lastRefreshPassMissionTime.Date() >= today) return;
  user.passMissionDataList = dataMission->GetPassMissions();
  user.passMissionTypeDic.clear();
  user.lastRefreshPassMissionTime = DateTime::SpecifyKind(today, Platform::DateTimeKind::Utc);
}

void LevelControl::OnPassMissionValueChange(const void*, GameEventArgs& e) {
  auto* args = dynamic_cast<PassMissionValueChangeEventArgs*>(&e);
  if (args == nullptr || dataPlayer == nullptr || !dataPlayer->CheckFunctionUnlocked(Data::EnumFunction::Pass)) return;
  Data::UserData& user = dataPlayer->userData;
  // The count is added before the list is checked, so progress is kept even for a type without a
  // mission today. A missing counter starts at zero.
  const int count = user.passMissionTypeDic[args->PassMissionType] += args->Count;
  // Mission types count from 1 and the list from 0, so type 3 reads entry 2. Type 0 wraps to a
  // huge unsigned value and is caught by the size check.
  const auto index = static_cast<std::size_t>(args->PassMissionType) - 1;
  if (index >= user.passMissionDataList.size()) {
    Log::Warning("Pass mission {0} is not in today's list.", static_cast<int>(args->PassMissionType));
    return;
  }
  Data::PassMission& mission = user.passMissionDataList[index];
  if (count < mission.targetCount || mission.isClaimExp) return;
  // The counter stays at or above the target on later events; this flag is what keeps the exp from
  // being granted again.
  mission.isClaimExp = true;
  ClaimPassExpReward(static_cast<int>(args->PassMissionType));
  CheckLevelUpAndReward();
}

void LevelControl::OnWatchAdSucceed(const void*, GameEventArgs&) {
  if (dataPlayer == nullptr || !dataPlayer->CheckFunctionUnlocked(Data::EnumFunction::Pass)) return;
  dataPlayer->userData.passMissionTypeDic[Data::PassMissionType::WatchAd] += 1;
}

void LevelControl::ClaimPassExpReward(int taskId) {
  const Data::PassMissionData* row = dataMission ? dataMission->GetPassMissionData(taskId) : nullptr;
  if (row == nullptr || dataPlayer == nullptr) {
    Log::Error("Can not get PassMIssionLang row {0}; no pass exp is granted.", taskId);
    return;
  }
  const Data::RewardTriple reward = row->Reward();
  // A reward with another id is passed over without a message, and a fractional amount is cut to a
  // whole number.
  if (reward.id == kPassExpRewardId) dataPlayer->AddExp(static_cast<int>(reward.amount), "PassMissionReward");
}

// Unlocks the reward of each level whose total is covered, counting up from 1 until a level is
// missing or too dear. With totals of 100, 250 and 450, 260 exp unlocks levels 1 and 2. Levels
// unlocked before are simply set again.
void LevelControl::CheckLevelUpAndReward() {
  if (dataPlayer == nullptr) return;
  Data::UserData& user = dataPlayer->userData;
  for (int level = 1;; ++level) {
    auto need = passExpDic.find(level);
    if (need == passExpDic.end() || user.userExp < need->second) break;
    Log::Debug("pass level up");
    user.canClaimPassRewardDic[level] = true;
  }
}

}  // namespace Corvel
