/*
 * Holds the player record to its saved field list, its new-player values and the counting rules of
 * its tasks and missions. The field names are collected through VisitFields and compared in order.
 * The new-player record is the one a player module loads when there is no save file, under a
 * manual clock that makes the login time exact. Daily tasks are counted on their own, while pass
 * missions need the player rig because finishing one sends an analytics event.
 */
#include "data/player/UserData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/player/DataPlayer.h"
#include "platform/core/Clock.h"
#include "platform/core/ManualClock.h"
#include "tests/data/player/PlayerTestRig.h"

namespace Corvel::Data {
namespace {

using Platform::DateTime;

// Installs a manual clock for the test's lifetime.
class ClockScope {
 public:
  // The clock is installed by address, so this object must stay in place and outlive whatever
  // reads the time. As a member, the clock is already built when the constructor body runs.
  explicit ClockScope(DateTime utc) : clock(utc) { Platform::Clock::SetCurrent(&clock); }
  // The pointer is withdrawn while the clock still exists, since members are destroyed after this
  // body.
  ~ClockScope() { Platform::Clock::SetCurrent(nullptr); }
  Platform::ManualClock clock;
};

// 8-4-4-4-12 lower-case hex digits. Checked by hand: std::regex draws false warnings from the
// compiler in the sanitizer build.
bool IsLowerCaseUuid(const std::string& text) {
  // With the length settled first, checking each position is enough: no group can be short or have
  // text after it.
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The dashes follow from the group lengths: 8, then 8+1+4=13, 13+1+4=18 and 18+1+4=23, which
    // leaves 12 digits at the end.
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    const char c = text[i];
    // A dash position accepts nothing but a dash, and any other position only 0-9 or a-f, so "A"
    // and a misplaced dash both fail.
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// The save format's field list: names and order are what stored records are read by.
TEST(UserDataTest, FieldsAreSavedByTheseNamesInThisOrder) {
  // Renaming, moving, adding or removing a visited field fails this comparison. Stored records use
  // these names, so a change here is a change of the save format.
  const std::vector<std::string> expected{
      "userID", "level", "gem", "adGem", "ticketSkipAd", "UserActualVisitTimeStamp", "LastActiveTime",
      "shopCountAndTime", "dungeonBossEventTime", "dungeonOrBoss", "battleCountNum", "currentHighestEpisode",
      "currentEpisodeLevel", "currentEpisodeHighestLevel", "dungeonKey", "dungeonFreeTime", "bossFreeTime",
      "watchAdAwardKeyCount", "watchAdAwardKeyNum", "coinNum", "redBottleNum", "oneBtnGemNum", "tenBtnGemNum",
      "isOpenAmbinence", "isOpenSoundEffect", "languageId", "workshopGroups", "workshopAttributeLevel",
      "hasLookedCardDetail", "cardSkillSlots", "hasBuyedSpeedUpForever", "hasBuyedStarterPacks", "hasBuyedEpicPacks",
      "isGetSideBarReward", "lastSpeedUpTime", "GuideInfo", "unlockFunctionInfo", "unlockRewardInfo", "isBossLevel",
      "CollectedCardSkills", "unitUpgradeDic", "unitLevelDic", "currentDungeonEventLevel", "currentDungeonEventTier",
      "currentDungeonEventHighestLevel", "currentBossEventLevel", "currentBossEventTier",
      "currentBossEventHighestLevel", "currentBossEventMainLineLevel", "specialLevelAdNumPerDay", "lastShareTime",
      "currentDailyTaskId", "currentDailyTaskIndex", "dailyTasks", "lastUpdateDailyTaskTime", "CanAdUpgradeAttrDic",
      "sevenDaysRewardInfo", "hasDailyLoginPopup", "onlineRewardInfo", "onlineTime", "userExp",
      "passMissionDataList", "canWatchExpAd", "passMissionTypeDic", "passMissionRewardDic", "canClaimPassRewardDic",
      "firstShowPassMissionTime", "lastUpdateOnlineRewardTime", "onlineRewardTimeCountDownDic",
      "lastOpenBattlePrepareFormTime", "lastOpenPassMissionFormTime", "lastRefreshPassMissionTime",
      "lastOpenShareFormTime", "hasOpenedShareForm", "isShowOnlineRewardClock", "isRating", "blessDic", "isFail",
      "battleFailCount", "loginDays", "Date", "lastPaymentTime", "lastLoginTime", "totalPurchaseMoney",
      "totalPlayNum", "lastMainLineBattleTime", "MainLineEnterCount", "DungeonEnterCount", "BossEnterCount"};
  // Guards the list above against a name dropped or added while editing it.
  ASSERT_EQ(expected.size(), 89u);
  std::vector<std::string> names;
  UserData record;
  // The visitor takes auto& because the fields have many types; only the name is used here.
  UserData::VisitFields(record, [&](const char* name, auto&) { names.push_back(name); });
  EXPECT_EQ(names, expected);
}

// The load finds no save file, so what it holds is the new-player record. The clock is declared
// before the rig and so is destroyed after it, which keeps the manual time in place during the
// rig's teardown.
TEST(UserDataTest, FreshStartHasTheNewPlayerRecord) {
  ClockScope clockScope(DateTime(2024, 3, 5, 14, 30, 0, Platform::DateTimeKind::Utc));
  Testing::PlayerTestRig rig;
  rig.Load();
  const DataPlayer& player = *rig.player;
  const UserData& d = player.userData;
  // Loading alone must not create the save file.
  ASSERT_FALSE(std::filesystem::exists(rig.SavePath()));

  EXPECT_TRUE(IsLowerCaseUuid(d.userID)) << d.userID;
  // A second new record gets another id, which shows that the id is drawn for each record and is
  // not a constant.
  EXPECT_NE(d.userID, UserData().userID);
  EXPECT_EQ(d.level, 1);
  // Currencies.
  EXPECT_EQ(d.coinNum.bi, 0);
  EXPECT_EQ(d.coinNum.f, 0.0f);
  EXPECT_EQ(d.gem, 0);
  EXPECT_EQ(d.ticketSkipAd, 0);
  EXPECT_EQ(d.dungeonKey, 1);
  EXPECT_EQ(d.redBottleNum, 0);
  EXPECT_EQ(d.userExp, 0);
  // Progress and prices.
  EXPECT_EQ(d.currentHighestEpisode, 1);
  EXPECT_EQ(d.currentEpisodeLevel, 1);
  EXPECT_EQ(d.currentEpisodeHighestLevel, 1);
  EXPECT_EQ(d.oneBtnGemNum, 20);
  EXPECT_EQ(d.tenBtnGemNum, 180);
  EXPECT_EQ(d.adGem, 2);
  EXPECT_EQ(d.watchAdAwardKeyNum, 2);
  EXPECT_TRUE(d.isOpenAmbinence && d.isOpenSoundEffect && d.canWatchExpAd && d.isShowOnlineRewardClock);
  // Exact equality holds only because the manual clock stands still between making the record and
  // this line.
  EXPECT_EQ(d.lastLoginTime, DateTime::Now());
  EXPECT_EQ(d.Date, DateTime::MinValue());
  // Slots: one free, one locked.
  ASSERT_EQ(d.cardSkillSlots.size(), 2u);
  EXPECT_EQ(d.cardSkillSlots[0].skillSlotState, SkillSlotState::Free);
  EXPECT_EQ(d.cardSkillSlots[1].skillSlotState, SkillSlotState::Lock);
  EXPECT_EQ(d.cardSkillSlots[0].equippedSkill, EnumCard::None);
  // Blesses at level 1, never activated.
  ASSERT_EQ(d.blessDic.size(), 3u);
  // Counts along with the iteration, so the keys must be 1, 2 and 3 in that order, not merely
  // present.
  int blessType = 1;
  for (const auto& [type, bless] : d.blessDic) {
    EXPECT_EQ(static_cast<int>(type), blessType++);
    EXPECT_EQ(bless.lastActiveTime, 0);
    EXPECT_EQ(bless.blessLevel, 1);
    EXPECT_EQ(bless.blessExp, 0);
    EXPECT_FALSE(bless.canFreeActive);
  }
  // Seven login days, all locked.
  ASSERT_EQ(d.sevenDaysRewardInfo.size(), 7u);
  for (const auto& day : d.sevenDaysRewardInfo) EXPECT_EQ(day, (ValueTuple<int, int>{0, 0}));
  // Shop counters: 20-gem offer, 1-ad-ticket offer, ad card draw, in that order.
  ASSERT_EQ(d.shopCountAndTime.size(), 3u);
  // The iterator moves in step with the offers list. The size assertion above keeps it from
  // running past the end.
  auto shop = d.shopCountAndTime.begin();
  const std::vector<std::tuple<EnumShop, int, int>> offers{
      {EnumShop::Gems20, 2, 1}, {EnumShop::AdTicket1, 0, 1}, {EnumShop::AdCard, 2, 0}};
  for (const auto& [offer, views, frees] : offers) {
    EXPECT_EQ(shop->first, offer);
    EXPECT_EQ(shop->second.ViewAdCount, views);
    EXPECT_EQ(shop->second.FreeCount, frees);
    EXPECT_EQ(shop->second.ViewAdTime, DateTime::MinValue());
    EXPECT_EQ(shop->second.FreeTime, DateTime::MinValue());
    ++shop;
  }
  // Guide, feature and workshop maps hold every value of their enumeration, in order.
  const auto keysOf = [](const auto& map) {
    // Keys are gathered in iteration order and not sorted, so a map with the right keys in another
    // order fails.
    std::vector<int> keys;
    for (const auto& [key, value] : map) keys.push_back(static_cast<int>(key));
    return keys;
  };
  // Both ends are included: range(1, 7) gives seven values and range(0, 26) gives 27.
  const auto range = [](int first, int last) {
    std::vector<int> values;
    for (int v = first; v <= last; ++v) values.push_back(v);
    return values;
  };
  // The guide steps start at 1, while the three maps checked below start at 0. A value added to
  // one of these enumerations needs its upper bound raised here.
  EXPECT_EQ(keysOf(d.GuideInfo), range(1, 7));
  EXPECT_EQ(keysOf(d.unlockFunctionInfo), range(0, 8));
  EXPECT_EQ(keysOf(d.unlockRewardInfo), range(0, 8));
  EXPECT_EQ(keysOf(d.CanAdUpgradeAttrDic), range(0, 26));
  for (const auto& [step, done] : d.GuideInfo) EXPECT_FALSE(done);
  for (const auto& [feature, announced] : d.unlockFunctionInfo) EXPECT_FALSE(announced);
  for (const auto& [feature, claimed] : d.unlockRewardInfo) EXPECT_FALSE(claimed);
  // Unlike the three maps above, this one starts with its values true.
  for (const auto& [attribute, available] : d.CanAdUpgradeAttrDic) EXPECT_TRUE(available);
  // Collections filled later start empty.
  EXPECT_TRUE(d.workshopGroups.empty() && d.workshopAttributeLevel.empty() && d.CollectedCardSkills.empty() &&
              d.unitUpgradeDic.empty() && d.onlineRewardInfo.empty() && d.passMissionDataList.empty() &&
              d.dailyTasks.empty() && d.UserActualVisitTimeStamp.empty());
  // The module's own state.
  EXPECT_EQ(player.LastBattleType, LevelType::MainLine);
  EXPECT_FALSE(player.isGem);
  EXPECT_EQ(player.currentEpisode, 1);
  EXPECT_EQ(player.newPlayerGuidCardId, 1);
  EXPECT_EQ(player.saveDownTime, 10.0f);
  EXPECT_EQ(player.lastSelectedCategory, WorkshopCategory::Attack);
  EXPECT_EQ(DataPlayer::BlessTitleWords.at(EnumBlessType::Health), 420);
}

// The last argument of DailyTask and the second of PassMission are the targets, and reaching the
// target sets the flag. A task with target 2 is unfinished after one count and finished after two.
TEST(UserDataTest, DailyTaskAndPassMissionFinishAtTheirTarget) {
  DailyTask task(4, 10, 2);
  task.IncreaseCount();
  EXPECT_FALSE(task.isFinished);
  task.IncreaseCount();
  EXPECT_TRUE(task.isFinished);
  EXPECT_EQ(task.currentCount, 2);

  Testing::PlayerTestRig rig;  // for the analytics logger
  rig.modules.rig.RunFrames(1);
  // Discards the events sent during start-up, so the final check sees only what the mission sends.
  rig.TakeAnalytics();
  PassMission mission(7, 3, "Pass_Gacha");
  mission.IncreaseCount(2);
  EXPECT_FALSE(mission.isFinished);
  // The count goes from 2 to 7, past the target of 3, and the next call takes it to 8. It is not
  // capped at the target and goes on rising after the mission is finished.
  mission.IncreaseCount(5);
  mission.IncreaseCount(1);  // already finished: no second event
  EXPECT_TRUE(mission.isFinished);
  EXPECT_EQ(mission.currentCount, 8);
  // The number in the event is the mission's id, not its count or target. Comparing the whole list
  // also shows that it was sent once.
  EXPECT_EQ(rig.TakeAnalytics(), std::vector<std::string>{"design PassTask:7"});
}

}  // namespace
}  // namespace Corvel::Data
