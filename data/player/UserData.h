// UserData: the player's whole saved record. A new record holds the new-player values; the save
// file stores every field below by name, in this order (see PlayerSaveStore for the encoding).
// Every collection exists from construction on, so a record never lacks one. Maps keep their
// entries in insertion order. Date-times are local calendar times unless a field says otherwise;
// "minimum" is 0001-01-01 00:00:00.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/modules/EnumBlessType.h"
#include "data/modules/EnumFunction.h"
#include "data/modules/EnumShop.h"
#include "data/modules/EnumWorkshop.h"
#include "data/player/CardSkillSlot.h"
#include "data/player/DailyTask.h"
#include "data/player/GuideStep.h"
#include "data/player/PassMission.h"
#include "data/player/PassMissionType.h"
#include "data/player/PlayerBlessData.h"
#include "data/player/ValueTuple.h"
#include "data/player/ViewAdFree.h"
#include "platform/core/DateTime.h"
#include "platform/core/OrderedMap.h"
#include "shell/util/BIorF.h"

namespace Corvel::Data {

class UserData {
 public:
  static constexpr const char* SaveTypeName = "UserData";
  static constexpr int SevenDays = 7;

  template <typename K, typename V>
  using Map = Platform::OrderedMap<K, V>;
  using DateTime = Platform::DateTime;

  // The new-player record; `level` goes to the level field.
  explicit UserData(int level);
  UserData() : UserData(1) {}

  std::string userID;  // 36-character random identifier, lowercase hex in groups 8-4-4-4-12
  int level = 1;
  int gem = 0;
  int adGem = 2;
  int ticketSkipAd = 0;
  std::vector<std::int64_t> UserActualVisitTimeStamp;  // Unix seconds (UTC) of every start-up
  std::int64_t LastActiveTime = 0;
  Map<EnumShop, ViewAdFree> shopCountAndTime;
  DateTime dungeonBossEventTime;
  int dungeonOrBoss = 0;
  int battleCountNum = 0;
  int currentHighestEpisode = 1;
  int currentEpisodeLevel = 1;
  int currentEpisodeHighestLevel = 1;
  int dungeonKey = 1;
  int dungeonFreeTime = 1;
  int bossFreeTime = 1;
  int watchAdAwardKeyCount = 0;
  int watchAdAwardKeyNum = 2;
  BIorF coinNum{0};
  int redBottleNum = 0;
  int oneBtnGemNum = 20;
  int tenBtnGemNum = 180;
  bool isOpenAmbinence = true;
  bool isOpenSoundEffect = true;
  int languageId = 1;
  Map<int, bool> workshopGroups;            // workshop group id -> unlocked
  Map<int, int> workshopAttributeLevel;     // workshop upgrade id -> level
  Map<int, bool> hasLookedCardDetail;       // card id -> detail seen since the first unlock
  std::vector<CardSkillSlot> cardSkillSlots;
  bool hasBuyedSpeedUpForever = false;
  bool hasBuyedStarterPacks = false;
  bool hasBuyedEpicPacks = false;
  bool isGetSideBarReward = false;
  float lastSpeedUpTime = 0.0f;  // seconds of timed speed-up left
  Map<GuideStep, bool> GuideInfo;
  Map<EnumFunction, bool> unlockFunctionInfo;
  Map<EnumFunction, bool> unlockRewardInfo;
  bool isBossLevel = false;
  Map<int, ValueTuple<bool, int, int>> CollectedCardSkills;  // card id -> (locked, level, copies)
  Map<int, Map<int, bool>> unitUpgradeDic;                   // unit id -> research id -> unlocked
  Map<int, int> unitLevelDic;                                // research id -> level
  int currentDungeonEventLevel = 1;
  int currentDungeonEventTier = 1;
  int currentDungeonEventHighestLevel = 1;
  int currentBossEventLevel = 1;
  int currentBossEventTier = 1;
  int currentBossEventHighestLevel = 1;
  int currentBossEventMainLineLevel = 1;
  int specialLevelAdNumPerDay = 1;
  DateTime lastShareTime;
  int currentDailyTaskId = 1;
  int currentDailyTaskIndex = 0;
  std::vector<DailyTask> dailyTasks;
  DateTime lastUpdateDailyTaskTime;
  Map<EnumWorkshop, bool> CanAdUpgradeAttrDic;
  std::vector<ValueTuple<int, int>> sevenDaysRewardInfo;  // per day: (free state, ad state)
  bool hasDailyLoginPopup = false;
  Map<int, ValueTuple<bool, bool>> onlineRewardInfo;  // reward id -> (reached, claimed)
  float onlineTime = 0.0f;
  int userExp = 0;
  std::vector<PassMission> passMissionDataList;
  bool canWatchExpAd = true;
  Map<PassMissionType, int> passMissionTypeDic;
  Map<int, ValueTuple<bool, bool>> passMissionRewardDic;  // pass level -> (free claimed, ad claimed)
  Map<int, bool> canClaimPassRewardDic;                   // pass level -> reached
  DateTime firstShowPassMissionTime;
  DateTime lastUpdateOnlineRewardTime;
  Map<int, float> onlineRewardTimeCountDownDic;
  DateTime lastOpenBattlePrepareFormTime;
  DateTime lastOpenPassMissionFormTime;  // a UTC day
  DateTime lastRefreshPassMissionTime;
  DateTime lastOpenShareFormTime;
  bool hasOpenedShareForm = false;
  bool isShowOnlineRewardClock = true;
  bool isRating = false;
  Map<EnumBlessType, PlayerBlessData> blessDic;
  bool isFail = false;
  int battleFailCount = 0;
  int loginDays = 0;
  DateTime Date;
  DateTime lastPaymentTime;
  DateTime lastLoginTime;  // when the record was made
  float totalPurchaseMoney = 0.0f;
  int totalPlayNum = 0;
  DateTime lastMainLineBattleTime;
  int MainLineEnterCount = 0;
  int DungeonEnterCount = 0;
  int BossEnterCount = 0;

  // Adds what a stored record may lack: every guide step, feature (announced and rewarded),
  // workshop attribute and bless type missing from its map gets its new-player value, and the
  // seven-day list is padded to seven days. Returns a description of each map topped up
  // ("GuideInfo +2"), empty when nothing was missing.
  std::vector<std::string> AddMissingEntries();

  // A new random identifier in its 36-character text form.
  static std::string NewUserId();

  // Every saved field, in save order: visit(name, field).
  template <typename Self, typename Visitor>
  static void VisitFields(Self& self, Visitor&& visit);
};

// The record's JSON form (RecordCodec), found by nlohmann, for tools and tests (saving writes the
// text straight from the record). Reading starts from the record given and throws
// RecordFormatError on a bad shape.
void to_json(nlohmann::ordered_json& json, const UserData& record);
void from_json(const nlohmann::ordered_json& json, UserData& record);

template <typename Self, typename Visitor>
void UserData::VisitFields(Self& self, Visitor&& visit) {
  visit("userID", self.userID);
  visit("level", self.level);
  visit("gem", self.gem);
  visit("adGem", self.adGem);
  visit("ticketSkipAd", self.ticketSkipAd);
  visit("UserActualVisitTimeStamp", self.UserActualVisitTimeStamp);
  visit("LastActiveTime", self.LastActiveTime);
  visit("shopCountAndTime", self.shopCountAndTime);
  visit("dungeonBossEventTime", self.dungeonBossEventTime);
  visit("dungeonOrBoss", self.dungeonOrBoss);
  visit("battleCountNum", self.battleCountNum);
  visit("currentHighestEpisode", self.currentHighestEpisode);
  visit("currentEpisodeLevel", self.currentEpisodeLevel);
  visit("currentEpisodeHighestLevel", self.currentEpisodeHighestLevel);
  visit("dungeonKey", self.dungeonKey);
  visit("dungeonFreeTime", self.dungeonFreeTime);
  visit("bossFreeTime", self.bossFreeTime);
  visit("watchAdAwardKeyCount", self.watchAdAwardKeyCount);
  visit("watchAdAwardKeyNum", self.watchAdAwardKeyNum);
  visit("coinNum", self.coinNum);
  visit("redBottleNum", self.redBottleNum);
  visit("oneBtnGemNum", self.oneBtnGemNum);
  visit("tenBtnGemNum", self.tenBtnGemNum);
  visit("isOpenAmbinence", self.isOpenAmbinence);
  visit("isOpenSoundEffect", self.isOpenSoundEffect);
  visit("languageId", self.languageId);
  visit("workshopGroups", self.workshopGroups);
  visit("workshopAttributeLevel", self.workshopAttributeLevel);
  visit("hasLookedCardDetail", self.hasLookedCardDetail);
  visit("cardSkillSlots", self.cardSkillSlots);
  visit("hasBuyedSpeedUpForever", self.hasBuyedSpeedUpForever);
  visit("hasBuyedStarterPacks", self.hasBuyedStarterPacks);
  visit("hasBuyedEpicPacks", self.hasBuyedEpicPacks);
  visit("isGetSideBarReward", self.isGetSideBarReward);
  visit("lastSpeedUpTime", self.lastSpeedUpTime);
  visit("GuideInfo", self.GuideInfo);
  visit("unlockFunctionInfo", self.unlockFunctionInfo);
  visit("unlockRewardInfo", self.unlockRewardInfo);
  visit("isBossLevel", self.isBossLevel);
  visit("CollectedCardSkills", self.CollectedCardSkills);
  visit("unitUpgradeDic", self.unitUpgradeDic);
  visit("unitLevelDic", self.unitLevelDic);
  visit("currentDungeonEventLevel", self.currentDungeonEventLevel);
  visit("currentDungeonEventTier", self.currentDungeonEventTier);
  visit("currentDungeonEventHighestLevel", self.currentDungeonEventHighestLevel);
  visit("currentBossEventLevel", self.currentBossEventLevel);
  visit("currentBossEventTier", self.currentBossEventTier);
  visit("currentBossEventHighestLevel", self.currentBossEventHighestLevel);
  visit("currentBossEventMainLineLevel", self.currentBossEventMainLineLevel);
  visit("specialLevelAdNumPerDay", self.specialLevelAdNumPerDay);
  visit("lastShareTime", self.lastShareTime);
  visit("currentDailyTaskId", self.currentDailyTaskId);
  visit("currentDailyTaskIndex", self.currentDailyTaskIndex);
  visit("dailyTasks", self.dailyTasks);
  visit("lastUpdateDailyTaskTime", self.lastUpdateDailyTaskTime);
  visit("CanAdUpgradeAttrDic", self.CanAdUpgradeAttrDic);
  visit("sevenDaysRewardInfo", self.sevenDaysRewardInfo);
  visit("hasDailyLoginPopup", self.hasDailyLoginPopup);
  visit("onlineRewardInfo", self.onlineRewardInfo);
  visit("onlineTime", self.onlineTime);
  visit("userExp", self.userExp);
  visit("passMissionDataList", self.passMissionDataList);
  visit("canWatchExpAd", self.canWatchExpAd);
  visit("passMissionTypeDic", self.passMissionTypeDic);
  visit("passMissionRewardDic", self.passMissionRewardDic);
  visit("canClaimPassRewardDic", self.canClaimPassRewardDic);
  visit("firstShowPassMissionTime", self.firstShowPassMissionTime);
  visit("lastUpdateOnlineRewardTime", self.lastUpdateOnlineRewardTime);
  visit("onlineRewardTimeCountDownDic", self.onlineRewardTimeCountDownDic);
  visit("lastOpenBattlePrepareFormTime", self.lastOpenBattlePrepareFormTime);
  visit("lastOpenPassMissionFormTime", self.lastOpenPassMissionFormTime);
  visit("lastRefreshPassMissionTime", self.lastRefreshPassMissionTime);
  visit("lastOpenShareFormTime", self.lastOpenShareFormTime);
  visit("hasOpenedShareForm", self.hasOpenedShareForm);
  visit("isShowOnlineRewardClock", self.isShowOnlineRewardClock);
  visit("isRating", self.isRating);
  visit("blessDic", self.blessDic);
  visit("isFail", self.isFail);
  visit("battleFailCount", self.battleFailCount);
  visit("loginDays", self.loginDays);
  visit("Date", self.Date);
  visit("lastPaymentTime", self.lastPaymentTime);
  visit("lastLoginTime", self.lastLoginTime);
  visit("totalPurchaseMoney", self.totalPurchaseMoney);
  visit("totalPlayNum", self.totalPlayNum);
  visit("lastMainLineBattleTime", self.lastMainLineBattleTime);
  visit("MainLineEnterCount", self.MainLineEnterCount);
  visit("DungeonEnterCount", self.DungeonEnterCount);
  visit("BossEnterCount", self.BossEnterCount);
}

}  // namespace Corvel::Data
