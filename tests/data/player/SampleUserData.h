// SampleUserData: a record with every field away from its new-player value, in shapes that
// catch a lossy encoding: huge and negative coins, an infinite float part, odd floats, date-times
// of each kind to the tick, maps whose keys are out of numeric order, negative balances, texts
// with quotes and non-ASCII characters.
#pragma once
#include <cstdint>
#include <limits>

#include "data/player/UserData.h"
#include "platform/core/BigInteger.h"

namespace Corvel::Data::Testing {

// Each step of offset adds 1,234,567 ticks, so SampleTime(1) is 638,000,000,001,234,690. The low
// digits are not round, which exposes an encoding that drops them. The date-time fields below use
// different offsets, so two fields swapped by a reader also show up.
inline Platform::DateTime SampleTime(int offset, Platform::DateTimeKind kind = Platform::DateTimeKind::Local) {
  return Platform::DateTime(638'000'000'000'000'123LL + offset * 1'234'567LL, kind);
}

// Starts from a new record and overwrites it, so a field added to UserData keeps its new-player
// value here until a line sets it. The id and login time are fixed as well, since a new record
// draws its own; two calls therefore give equal records.
inline UserData SampleUserData() {
  using Platform::DateTimeKind;
  UserData d(7);
  d.userID = "0f8fad5b-d9cb-469f-a165-70867728950e";
  d.gem = -10;
  d.adGem = 5;
  d.ticketSkipAd = -1;
  // The largest 64-bit value can not be held exactly by a double, so a reader that passes integers
  // through floating point changes it.
  d.UserActualVisitTimeStamp = {1700000000, 1700086400, std::numeric_limits<std::int64_t>::max()};
  d.LastActiveTime = -42;
  // A new record already holds three offers. Clearing removes them, so only two remain and AdCard
  // stands before Gems20, the reverse of their new-player order.
  d.shopCountAndTime.clear();
  d.shopCountAndTime.emplace(EnumShop::AdCard, ViewAdFree(1, SampleTime(1), 0, SampleTime(2, DateTimeKind::Utc)));
  d.shopCountAndTime.emplace(EnumShop::Gems20, ViewAdFree(0, SampleTime(3), 1, SampleTime(4)));
  d.dungeonBossEventTime = SampleTime(5, DateTimeKind::Unspecified);
  d.dungeonOrBoss = 1;
  d.battleCountNum = 31;
  d.currentHighestEpisode = 4;
  d.currentEpisodeLevel = 17;
  d.currentEpisodeHighestLevel = 29;
  d.dungeonKey = 3;
  d.dungeonFreeTime = 0;
  d.bossFreeTime = 0;
  d.watchAdAwardKeyCount = 2;
  d.watchAdAwardKeyNum = 3;
  // The whole part has 30 digits, more than 64 bits can hold, and infinity has no JSON number
  // form, so both parts need an encoding of their own.
  d.coinNum = BIorF(Platform::BigInteger::Parse("-123456789012345678901234567890"), -std::numeric_limits<float>::infinity());
  d.redBottleNum = 250;
  d.oneBtnGemNum = 25;
  d.tenBtnGemNum = 200;
  d.isOpenAmbinence = false;
  d.isOpenSoundEffect = false;
  d.languageId = 40;
  d.workshopGroups = {{30, true}, {10, false}, {20, true}};
  d.workshopAttributeLevel = {{26, 4}, {1, 12}, {13, 0}};
  d.hasLookedCardDetail = {{18, true}, {2, false}};
  d.cardSkillSlots = {{SkillSlotState::Equipped, EnumCard::DeathRay},
                      {SkillSlotState::Free, EnumCard::None},
                      {SkillSlotState::Lock, EnumCard::None}};
  d.hasBuyedSpeedUpForever = true;
  d.hasBuyedStarterPacks = true;
  d.hasBuyedEpicPacks = true;
  d.isGetSideBarReward = true;
  // 0.1 has no exact binary form, so the text must carry enough digits to lead back to the same
  // float.
  d.lastSpeedUpTime = 0.1f;
  d.GuideInfo.clear();
  d.GuideInfo = {{GuideStep::ResearchShow, true}, {GuideStep::Battle, true}, {GuideStep::SummonUnit, false},
                 {GuideStep::UpgradeUnlock, true}, {GuideStep::CardSkillUnlock, false},
                 {GuideStep::UseCardSKill, true}, {GuideStep::DungeonUnlock, false}};
  // Only the values of entries already present change, so the keys and their order stay as a new
  // record has them. Even keys become true and odd ones false: 0 gives true, 1 gives false.
  for (auto it = d.unlockFunctionInfo.begin(); it != d.unlockFunctionInfo.end(); ++it)
    it.value() = static_cast<int>(it->first) % 2 == 0;
  // The erase comes first because emplacing a key that is still present would leave the old entry
  // and its place unchanged.
  d.unlockRewardInfo.erase(EnumFunction::None);
  d.unlockRewardInfo.emplace(EnumFunction::None, true);  // moved to the end
  d.isBossLevel = true;
  d.CollectedCardSkills = {{20, {true, 1, 0}}, {3, {false, 5, 17}}, {11, {false, 2, -1}}};
  // The entry for 100001 has an empty inner map, which must come back as a present key with
  // nothing in it, not as an absent key.
  d.unitUpgradeDic = {{100003, {{7, true}, {2, false}}}, {100001, {}}, {100002, {{1, true}}}};
  d.unitLevelDic = {{7, 3}, {1, 9}};
  d.currentDungeonEventLevel = 8;
  d.currentDungeonEventTier = 2;
  d.currentDungeonEventHighestLevel = 9;
  d.currentBossEventLevel = 3;
  d.currentBossEventTier = 4;
  d.currentBossEventHighestLevel = 5;
  d.currentBossEventMainLineLevel = 6;
  d.specialLevelAdNumPerDay = 0;
  d.lastShareTime = SampleTime(6);
  d.currentDailyTaskId = 12;
  d.currentDailyTaskIndex = 2;
  d.dailyTasks = {DailyTask(5, 30, 10), DailyTask(1, 10, 3)};
  d.dailyTasks[1].IncreaseCount();
  // One count out of three does not finish the task, so the flag is set by hand. A reader that
  // worked the flag out from the count would give false here.
  d.dailyTasks[1].isFinished = true;
  d.lastUpdateDailyTaskTime = SampleTime(7);
  // Keys divisible by three become false and the rest true: 0 and 3 give false, 1 and 2 give true.
  for (auto it = d.CanAdUpgradeAttrDic.begin(); it != d.CanAdUpgradeAttrDic.end(); ++it)
    it.value() = static_cast<int>(it->first) % 3 != 0;
  d.sevenDaysRewardInfo = {{2, 2}, {2, 1}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
  d.hasDailyLoginPopup = true;
  d.onlineRewardInfo = {{3, {true, false}}, {1, {true, true}}};
  d.onlineTime = 1234.5678f;
  d.userExp = 990;
  d.passMissionDataList = {PassMission(9, 5, "Pass_Mission_\"UseGem\" 宝石"), PassMission(1, 100, "")};
  // The fields are set directly because IncreaseCount also sends an analytics event when a mission
  // reaches its target, which building a sample must not do.
  d.passMissionDataList[0].currentCount = 5;
  d.passMissionDataList[0].isFinished = true;
  d.passMissionDataList[0].isClaimExp = true;
  d.canWatchExpAd = false;
  d.passMissionTypeDic = {{PassMissionType::UpgradeWorkShop, 2}, {PassMissionType::DefeatEnemy, 40}};
  d.passMissionRewardDic = {{2, {true, false}}, {1, {true, true}}};
  d.canClaimPassRewardDic = {{2, true}, {1, true}, {3, false}};
  d.firstShowPassMissionTime = SampleTime(8);
  d.lastUpdateOnlineRewardTime = SampleTime(9);
  // Negative zero equals zero under ==, yet it is a different float, so the sign has to be kept in
  // the text. 59.25 is exact in binary.
  d.onlineRewardTimeCountDownDic = {{2, 59.25f}, {1, -0.0f}};
  d.lastOpenBattlePrepareFormTime = SampleTime(10);
  d.lastOpenPassMissionFormTime = SampleTime(11, DateTimeKind::Utc);
  d.lastRefreshPassMissionTime = SampleTime(12);
  d.lastOpenShareFormTime = SampleTime(13);
  d.hasOpenedShareForm = true;
  d.isShowOnlineRewardClock = false;
  d.isRating = true;
  // Assigning to a key that is already there would keep its old position; after clearing, the
  // three assignments below set the order.
  d.blessDic.clear();
  d.blessDic[EnumBlessType::Income] = PlayerBlessData{1700000123, 4, 2, true};
  d.blessDic[EnumBlessType::Attack] = PlayerBlessData{0, 1, 0, false};
  d.blessDic[EnumBlessType::Health] = PlayerBlessData{5, 2, 9, false};
  d.isFail = true;
  d.battleFailCount = 6;
  d.loginDays = 15;
  d.Date = SampleTime(14);
  d.lastPaymentTime = Platform::DateTime::MaxValue();
  d.lastLoginTime = SampleTime(15);
  d.totalPurchaseMoney = 19.99f;
  d.totalPlayNum = 88;
  d.lastMainLineBattleTime = SampleTime(16);
  d.MainLineEnterCount = 40;
  d.DungeonEnterCount = 4;
  d.BossEnterCount = 2;
  return d;
}

}  // namespace Corvel::Data::Testing
