// Shop offers, daily tasks, battle-pass missions and levels, online and login rewards, feature
// unlock rules and tutorial steps: records, reward texts, fresh progress lists and guide groups.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "data/modules/DataDailyLogin.h"
#include "data/modules/DataFunction.h"
#include "data/modules/DataGuide.h"
#include "data/modules/DataMission.h"
#include "data/modules/DataOnlineReward.h"
#include "data/modules/DataShop.h"
#include "data/modules/RewardTriple.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/OrderedMap.h"
#include "tests/data/modules/ContentTablesFixture.h"

namespace Corvel::Data {
namespace {

using Testing::ContentDataTest;

// A reward text needs three parts split by underscores: whole-number kind and id, then an amount
// that may be fractional. Spaces before a number are accepted and parts after the third are
// ignored, so "1_1000_20_extra" still gives {1, 1000, 20}. A missing, empty or non-numeric part
// rejects the whole text, and so does a fractional kind such as 1.5.
TEST(ContentRecords, RewardTextsParseAsKindIdAmount) {
  const struct {
    const char* text;
    // Rejected texts expect the default triple, so nothing parsed before the bad part may leak
    // out.
    RewardTriple reward;
    bool error;
  } cases[] = {
      {"1_1001_50", {1, 1001, 50.0f}, false},
      {"2_17_1", {2, 17, 1.0f}, false},
      {"1_1000_2.5", {1, 1000, 2.5f}, false},
      {"1_1000_20_extra", {1, 1000, 20.0f}, false},
      {" 1_1001_ 5", {1, 1001, 5.0f}, false},
      {"1_1001", {}, true},
      {"", {}, true},
      {"a_1001_5", {}, true},
      {"1_1001_x", {}, true},
      {"1__5", {}, true},
      {"1.5_1001_5", {}, true},
      {"1|1001|5", {}, true},
  };
  for (const auto& c : cases) {
    // A new capture for each case keeps an error logged by an earlier text from satisfying a later
    // check.
    Platform::LogCapture log;
    // The second argument is the caller's label. It has to come back at the front of the error,
    // which is what makes a bad reward traceable to its row.
    EXPECT_EQ(RewardTriple::Parse(c.text, "Pass 3"), c.reward) << c.text;
    EXPECT_EQ(log.Contains(Platform::LogLevel::Error, "Pass 3: reward"), c.error) << c.text;
  }
}

TEST_F(ContentDataTest, ShopRecordsReadTheirRows) {
  Boot();
  // Added after Boot, yet Name() returns it below, so the text is not resolved while the tables
  // load.
  rig.localization->AddRawString("Shop_8_N", "Pile of gems");
  const ShopData* gems = Get<DataShop>().GetShopData(EnumShop::Gems100);
  ASSERT_NE(gems, nullptr);
  EXPECT_EQ(gems->Name(), "Pile of gems");
  EXPECT_EQ(gems->UITitle(), "Gems");
  // Item ids and amounts are two lists of equal length: 1001 stands beside 100, and 1000 beside
  // 500.
  EXPECT_THAT(gems->ItemsId(), testing::ElementsAre(1001, 1000));
  EXPECT_THAT(gems->ItemsNum(), testing::ElementsAre(100, 500));
  EXPECT_EQ(gems->ProductId(), "gems_100");
  EXPECT_EQ(gems->isBestValue(), 1);
  EXPECT_EQ(gems->BonusShow(), "+10%");
  EXPECT_EQ(gems->PriceShow(), "$0.99");
  EXPECT_EQ(Get<DataShop>().GetShopData(22)->AdId(), "ad_dungeon_key");
  // An enum value without a table row gives null, so callers must check the result even when they
  // pass a named constant.
  EXPECT_EQ(Get<DataShop>().GetShopData(EnumShop::StarterPack), nullptr);
  EXPECT_EQ(Get<DataShop>().GetAllData().size(), 2u);
}

// Row 3 carries an unreadable reward but still counts towards the three missions and can still be
// looked up. Only its reward falls back to the default.
TEST_F(ContentDataTest, MissionRecordsAndMalformedRewardsAreLoggedNotFatal) {
  Boot();
  const DataMission& missions = Get<DataMission>();
  EXPECT_EQ(missions.GetMissionCount(), 3);
  const MissionData* defeat = missions.GetMissionData(5);
  ASSERT_NE(defeat, nullptr);
  EXPECT_EQ(defeat->Type(), DailyTaskType::DefeatEnemy);
  EXPECT_EQ(defeat->Desc(), "Task_Defeat");
  EXPECT_EQ(defeat->Value(), 50);
  EXPECT_EQ(defeat->Weight(), 20);
  EXPECT_EQ(defeat->Reward(), (RewardTriple{1, 1001, 5}));

  // Capturing starts after Boot, so the error expected here must come from the Reward() call below
  // and not from loading.
  Platform::LogCapture log;
  EXPECT_EQ(missions.GetMissionData(3)->Reward(), RewardTriple{});
  EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "MissionLang 3: reward '1_gem_5'"));

  // Daily missions and pass missions have separate ids: 2 is found here, while GetMissionData(2)
  // at the end of this test is null.
  const PassMissionData* watch = missions.GetPassMissionData(2);
  ASSERT_NE(watch, nullptr);
  EXPECT_EQ(watch->Type(), PassMissionType::WatchAd);
  EXPECT_EQ(watch->Reward(), (RewardTriple{3, 8, 100}));
  const PassData* two = missions.GetPassData(2);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->Exp(), 150);
  EXPECT_EQ(two->FreeReward(), (RewardTriple{2, 17, 1}));
  EXPECT_EQ(two->AdReward(), (RewardTriple{1, 1001, 20}));
  EXPECT_EQ(missions.GetAllPassData().size(), 2u);
  // Comparing addresses shows that both accessors hand out the same container and not equal
  // copies.
  EXPECT_EQ(&missions.dicPassData(), &missions.GetAllPassData());
  EXPECT_EQ(missions.GetPassData(3), nullptr);
  EXPECT_EQ(missions.GetMissionData(2), nullptr);
}

// The ids run 1, 5, 3 as in the table. A container sorted by key would give 1, 3, 5 and fail.
TEST_F(ContentDataTest, MissionWeightsComeInRowOrder) {
  Boot();
  std::vector<std::pair<int, int>> weights;
  for (const auto& [id, weight] : Get<DataMission>().GetMissionWeightDic()) weights.emplace_back(id, weight);
  EXPECT_EQ(weights, (std::vector<std::pair<int, int>>{{1, 30}, {5, 20}, {3, 50}}));
}

// Each call builds a new list with zero progress, taking the target count from the mission's
// value: mission 5 has value 50, so its task needs 50.
TEST_F(ContentDataTest, DailyTasksAreFreshSeparateListsOnePerRow) {
  Boot();
  auto first = Get<DataMission>().GetDailyTasks();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[1].id, 5);
  EXPECT_EQ(first[1].weight, 20);
  EXPECT_EQ(first[1].targetCount, 50);
  for (const auto& task : first) {
    EXPECT_EQ(task.currentCount, 0);
    EXPECT_FALSE(task.isFinished);
  }
  // Progress written to one list must not reach the next. With shared storage the second call
  // would show 9 here instead of 0.
  first[0].currentCount = 9;
  auto second = Get<DataMission>().GetDailyTasks();
  EXPECT_EQ(second[0].currentCount, 0);
}

// Pass missions also come in row order, 2 before 1, and building the list writes one Info line for
// each id.
TEST_F(ContentDataTest, PassMissionsAreFreshAndLogEachId) {
  Boot();
  // The capture has to exist before GetPassMissions() runs, because the id lines are written
  // during that call.
  Platform::LogCapture log;
  auto missions = Get<DataMission>().GetPassMissions();
  ASSERT_EQ(missions.size(), 2u);
  EXPECT_EQ(missions[0].id, 2);
  EXPECT_EQ(missions[0].targetCount, 3);
  EXPECT_EQ(missions[0].desc, "Pass_WatchAd");
  EXPECT_EQ(missions[0].currentCount, 0);
  EXPECT_FALSE(missions[0].isFinished);
  EXPECT_FALSE(missions[0].isClaimExp);
  EXPECT_EQ(missions[1].id, 1);
  EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "passMissionData.Id: 2"));
  EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "passMissionData.Id: 1"));
}

TEST_F(ContentDataTest, OnlineRewardsAndTheirInfoEntries) {
  Boot();
  const DataOnlineReward& online = Get<DataOnlineReward>();
  EXPECT_EQ(online.GetOnlineRewardData(3)->Reward(), (RewardTriple{2, 1, 1}));
  EXPECT_EQ(online.GetOnlineRewardData(5), nullptr);
  std::vector<std::pair<int, int>> times;
  for (const auto& [id, time] : online.GetOnlineRewardTime()) times.emplace_back(id, time);
  EXPECT_EQ(times, (std::vector<std::pair<int, int>>{{1, 60}, {2, 300}, {3, 600}, {4, 1200}}));

  using Info = ValueTuple<bool, bool>;
  // Seeded with 2 before 1 and with flags already set, to show that setup keeps existing entries,
  // both their values and their places, and appends only the ids that are absent.
  DataOnlineReward::OnlineRewardInfo info;
  info.emplace(2, Info{true, true});
  info.emplace(1, Info{true, false});
  online.InitOnlineRewardInfo(info);
  std::vector<int> ids;
  for (const auto& [id, state] : info) ids.push_back(id);
  // 3 and 4 are appended behind the seeded 2 and 1. Sorting by id would give 1, 2, 3, 4.
  EXPECT_EQ(ids, (std::vector<int>{2, 1, 3, 4}));
  EXPECT_EQ(info.at(1), (Info{true, false}));
  EXPECT_EQ(info.at(2), (Info{true, true}));
  EXPECT_EQ(info.at(3), (Info{false, false}));
  EXPECT_EQ(info.at(4), (Info{false, false}));
}

TEST_F(ContentDataTest, OnlineRewardInfoIsSetUpOnThePlayerRecord) {
  // The default module list is extended with the player module before Boot, because the overload
  // without arguments works on the player's own record.
  auto modules = Testing::ContentModules();
  modules.push_back("Corvel.Data.DataPlayer");
  Boot(Testing::ContentTables(), modules);
  // Must stay a reference: a copy would not show what InitOnlineRewardInfo() does to the player's
  // record.
  auto& record = Get<DataPlayer>().userData.onlineRewardInfo;
  // Emptied first so that the result depends only on the entry added below, whatever loading put
  // there.
  record.clear();
  record.emplace(3, ValueTuple<bool, bool>{true, true});
  Get<DataOnlineReward>().InitOnlineRewardInfo();
  // One kept entry plus the three ids that were absent, 1, 2 and 4.
  ASSERT_EQ(record.size(), 4u);
  EXPECT_EQ(record.at(3), (ValueTuple<bool, bool>{true, true}));
  EXPECT_EQ(record.at(1), (ValueTuple<bool, bool>{false, false}));
}

// Built by hand without Boot, so no player module exists. The call must log an error and return
// instead of reaching for a record.
TEST(ContentRecords, OnlineRewardInfoWithoutAPlayerIsLoggedAndSkipped) {
  Platform::LogCapture log;
  DataOnlineReward online;
  online.InitOnlineRewardInfo();
  EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "InitOnlineRewardInfo: there is no player data"));
}

TEST_F(ContentDataTest, LoginDaysAndFeatureRules) {
  Boot();
  const DailyLoginData* day2 = Get<DataDailyLogin>().GetDailyLoginData(2);
  ASSERT_NE(day2, nullptr);
  EXPECT_EQ(day2->FreeRewardId(), (RewardTriple{1, 1001, 10}));
  EXPECT_EQ(day2->AdRewardId(), (RewardTriple{1, 1001, 20}));
  EXPECT_EQ(day2->TaponID(), "tap_2");
  EXPECT_EQ(Get<DataDailyLogin>().GetDailyLoginData(8), nullptr);
  // This GetAllData() returns day ids, not records, so a caller still has to look each day up.
  EXPECT_EQ(Get<DataDailyLogin>().GetAllData(), (std::vector<int>{1, 2, 3}));

  // Looked up by enum value, while the record's own Function() gives the matching name as text.
  const FunctionData* card = Get<DataFunction>().GetFunctionData(EnumFunction::Card_Unlock);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->Function(), "Card_Unlock");
  EXPECT_EQ(card->Type(), 2);
  EXPECT_EQ(card->Value(), 2);
  EXPECT_EQ(card->RewardType(), 1001);
  EXPECT_EQ(card->RewardValue(), 50);
  EXPECT_EQ(Get<DataFunction>().GetFunctionData(EnumFunction::Bless), nullptr);
  EXPECT_EQ(Get<DataFunction>().GetAllData().size(), 2u);
}

TEST_F(ContentDataTest, GuideGroupsAreSortedAndTheirFirstRowNamesThePreviousGroup) {
  Boot();
  const DataGuide& guide = Get<DataGuide>();
  ASSERT_NE(guide.GetGroup(5), nullptr);
  EXPECT_EQ(*guide.GetGroup(5), (std::vector<int>{10, 11, 12}));
  // Compares pointers, not contents: two calls must return the same list.
  EXPECT_EQ(guide.GetGroup(5), guide.GetGroup(5));  // the module's own list
  EXPECT_EQ(guide.GetGroup(7), nullptr);
  EXPECT_EQ(guide.GetPrevGroup(5), 3);
  // Group 6 exists and group 7 does not, yet both give -1, so this value alone does not tell a
  // caller whether the group is known.
  EXPECT_EQ(guide.GetPrevGroup(6), -1);
  EXPECT_EQ(guide.GetPrevGroup(7), -1);
  // The ids here keep table order, 12, 10, 20, 11, whereas GetGroup(5) sorts its share into 10,
  // 11, 12.
  EXPECT_EQ(guide.GetAllData(), (std::vector<int>{12, 10, 20, 11}));

  // The index counts from zero within the sorted group: index 2 of group 5 is step 12. Index 3,
  // index -1 and the unknown group 7 all give id 0, which stands for no step.
  const struct {
    int group, index, id;
  } cases[] = {{5, 0, 10}, {5, 2, 12}, {5, 3, 0}, {5, -1, 0}, {6, 0, 20}, {7, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(guide.GetGuideIdByGroupIndex(c.group, c.index), c.id) << c.group << "/" << c.index;
    const GuideData* step = guide.GetGuideDataByGroupIndex(c.group, c.index);
    // Id 0 must go with a null record. Otherwise the lookup by group and index has to return the
    // very record that GetGuideData() finds by id.
    if (c.id == 0)
      EXPECT_EQ(step, nullptr) << c.group << "/" << c.index;
    else
      EXPECT_EQ(step, guide.GetGuideData(c.id)) << c.group << "/" << c.index;
  }

  const GuideData* step = guide.GetGuideData(12);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->Group(), 5);
  EXPECT_EQ(step->GuideType(), 1);
  EXPECT_EQ(step->DialogId(), 7);
  EXPECT_EQ(step->GuideDes(), "Guide_12");
  EXPECT_EQ(step->RectWidth(), 300);
  EXPECT_EQ(step->Form(), "UIMainForm");
  EXPECT_FLOAT_EQ(step->DelayTime(), 0.5f);
  EXPECT_EQ(step->FigerOffsetX(), -20);
}

}  // namespace
}  // namespace Corvel::Data
