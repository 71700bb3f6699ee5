#include "shell/analytics/GameAnalyticsManager.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel {
namespace {

using Data::LevelType;
using FlowType = GameAnalyticsManager::FlowType;
using Platform::Json;
using Platform::LogCapture;
using Platform::LogLevel;

// A fresh engine with one manager in it. It is a plain class and not a fixture, so that the
// parameterised test and the lifetime test can both create one.
class AnalyticsRig {
 public:
  // The manager belongs to its game object, so the rig keeps a bare pointer that is good until
  // that object is destroyed.
  AnalyticsRig() {
    manager = rig.engine().world().CreateGameObject("GameAnalytics")->AddComponent<GameAnalyticsManager>();
    rig.RunFrames(1);  // Start: the service comes up
  }
  // Each line of the stand-in's file, shortened to "<kind> <values...>".
  std::vector<std::string> Events() const {
    // Reads the file from its start on each call, so the result holds all events so far, not those
    // since the last call. If the file can't be opened, the loop never runs and the list is empty.
    std::vector<std::string> events;
    // The path lies in the rig's own directory, which keeps one test's events apart from
    // another's.
    std::ifstream file(rig.dir().path() / "user" / "analytics.jsonl");
    std::string text;
    while (std::getline(file, text)) {
      // Each line is a JSON document of its own, so the lines are parsed one at a time. The kind
      // decides which fields are read, and whatever is neither progression nor resource is read as
      // a design event. Amounts and values are floats but print without a fraction when whole: 500
      // gives "500", which is what the table expects.
      const Json line = Json::parse(text);
      const std::string kind = line["kind"];
      if (kind == "progression")
        events.push_back(fmt::format("progression {0} {1} {2} {3}", line["status"].get<std::string>(),
                                     line["progression01"].get<std::string>(), line["progression02"].get<std::string>(),
                                     line["progression03"].get<std::string>()));
      else if (kind == "resource")
        events.push_back(fmt::format("resource {0} {1} {2} {3} {4}", line["flowType"].get<std::string>(),
                                     line["currency"].get<std::string>(), line["amount"].get<float>(),
                                     line["itemType"].get<std::string>(), line["itemId"].get<std::string>()));
      else
        events.push_back(fmt::format("design {0} {1}", line["eventId"].get<std::string>(), line["value"].get<float>()));
    }
    return events;
  }

  // Declared before the manager pointer, which the constructor body fills from this rig's world.
  Platform::Framework::Testing::FrameworkTestRig rig;
  GameAnalyticsManager* manager = nullptr;
};

// One row of the table: the call to make and the two texts it must leave behind. The name becomes
// part of the test's name, so it may hold only letters, digits and underscores and must be unique
// in the table.
struct AnalyticsCase {
  const char* name;
  std::function<void(GameAnalyticsManager&)> log;
  const char* debugLine;
  const char* event;
};

class GameAnalyticsManagerTest : public ::testing::TestWithParam<AnalyticsCase> {};

TEST_P(GameAnalyticsManagerTest, SendsOneEventAndWritesItsDebugLine) {
  // Built before the log capture starts, so lines written during start-up are not captured and the
  // first captured line belongs to the call under test.
  AnalyticsRig analytics;
  LogCapture log;
  // Goes through Instance and not the rig's pointer, which also proves that the manager has
  // registered itself.
  GetParam().log(*GameAnalyticsManager::Instance);
  // Comparing the whole list proves that exactly one event was sent; an extra event from start-up
  // or from the call would fail here too.
  EXPECT_EQ(analytics.Events(), std::vector<std::string>{GetParam().event});
  // An assert, since front() on an empty list is undefined.
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_EQ(log.Lines().front().message, GetParam().debugLine);
}

// The dungeon rows pin down the sub-level rule: -1 means none and leaves it out of both texts, so
// level 5 becomes "Level_5", while 0 is a real sub-level and level 4 becomes "Level_4_0". Design
// events carry the value 1 and join their parts with colons: research 100002 at level 7 becomes
// "Research:100002:7". Names given by the caller, such as "UseCardSKill_5", are passed on letter
// for letter. A new logging method needs a row here, as nothing else in the table would notice it.
const AnalyticsCase Cases[] = {
    {"MainLineStart", [](auto& a) { a.LogMainLineStartProgression(2, 7); },
     "LogMainLineStartProgression episode:2, level:7", "progression Start MainLine Episode_2 Level_7"},
    {"MainLineEnd", [](auto& a) { a.LogMainLineEndProgression(3, 30); },
     "LogMainLineEndProgression episode:3, level:30", "progression Complete MainLine Episode_3 Level_30"},
    {"DungeonStartWithoutSubLevel", [](auto& a) { a.LogDungeonStartProgression(LevelType::Dungeon, 2, 5, -1); },
     "LogDungeonStartProgression levelType:Dungeon, tier:2, level:5", "progression Start Dungeon Tier_2 Level_5"},
    {"DungeonStartSubLevelZero", [](auto& a) { a.LogDungeonStartProgression(LevelType::Boss, 1, 4, 0); },
     "LogDungeonStartProgression levelType:Boss, tier:1, level:4, subLevel:0", "progression Start Boss Tier_1 Level_4_0"},
    {"DungeonEnd", [](auto& a) { a.LogDungeonEndProgression(LevelType::Boss, 3, 2, 6); },
     "LogDungeonEndProgression levelType:Boss, tier:3, level:2, subLevel:6",
     "progression Complete Boss Tier_3 Level_2_6"},
    {"DungeonEndWithoutSubLevel", [](auto& a) { a.LogDungeonEndProgression(LevelType::Dungeon, 1, 10, -1); },
     "LogDungeonEndProgression levelType:Dungeon, tier:1, level:10", "progression Complete Dungeon Tier_1 Level_10"},
    {"Coin", [](auto& a) { a.LogCoinResource(FlowType::Source, 500, "Level", "Win"); },
     "LogCoinResource amount:500, itemType:Level, itemId:Win", "resource Source Coin 500 Level Win"},
    {"Gem", [](auto& a) { a.LogGemResource(FlowType::Sink, 180, "Card", "Summon10"); },
     "LogGemResource amount:180, itemType:Card, itemId:Summon10", "resource Sink Gem 180 Card Summon10"},
    {"AdTicket", [](auto& a) { a.LogAdTicketResource(FlowType::Source, 10, "Shop", "Ticket10"); },
     "LogAdTicketResource amount:10, itemType:Shop, itemId:Ticket10", "resource Source AdTicket 10 Shop Ticket10"},
    {"DungeonKey", [](auto& a) { a.LogDungeonKeyResource(FlowType::Sink, 1, "Dungeon", "Enter"); },
     "LogDungeonKeyResource amount:1, itemType:Dungeon, itemId:Enter", "resource Sink DungeonKey 1 Dungeon Enter"},
    {"RedBottle", [](auto& a) { a.LogRedBottleResource(FlowType::Sink, 30, "Research", "1_7"); },
     "LogRedBottleResource amount:30, itemType:Research, itemId:1_7", "resource Sink RedBottle 30 Research 1_7"},
    {"Guide", [](auto& a) { a.LogGuideDesign("UseCardSKill_5"); }, "LogGuideDesign Guide:Step_UseCardSKill_5",
     "design Guide:Step_UseCardSKill_5 1"},
    {"Page", [](auto& a) { a.LogPagePublicDesign("UIShop"); }, "LogPagePublicDesign UIShop", "design UIShop 1"},
    {"WorkShopUpgrade", [](auto& a) { a.LogWorkShopUpgradeDesign(13); }, "LogWorkShopUpgradeDesign Upgrade:13",
     "design Upgrade:13 1"},
    {"WorkShopUnlock", [](auto& a) { a.LogWorkShopUnlockDesign(4); }, "LogWorkShopUnlockDesign UpgradeGroup:4",
     "design UpgradeGroup:4 1"},
    {"CardSlot", [](auto& a) { a.LogCardSlotUnlockDesign(2); }, "LogCardSlotUnlockDesign CardSlot:2",
     "design CardSlot:2 1"},
    {"CardUpgrade", [](auto& a) { a.LogCardUpgradeDesign(17); }, "LogCardUpgradeDesign CardUpgrade:17",
     "design CardUpgrade:17 1"},
    {"Research", [](auto& a) { a.LogResearchUpgradeDesign(100002, 7); },
     "LogResearchUpgradeDesign Research:100002:7", "design Research:100002:7 1"},
    {"DailyTaskStart", [](auto& a) { a.LogDailyTaskStartDesign(5); }, "LogDailyTaskStartDesign DailyTaskStart:5",
     "design DailyTaskStart:5 1"},
    {"DailyTaskFinish", [](auto& a) { a.LogDailyTaskFinishDesign(5); }, "LogDailyTaskFinishDesign DailyTaskFinish:5",
     "design DailyTaskFinish:5 1"},
    {"PassTask", [](auto& a) { a.LogPassTaskFinishDesign(9); }, "LogPassTaskFinishDesign PassTask:9",
     "design PassTask:9 1"},
    {"PassFree", [](auto& a) { a.LogPassFreeRewardDesign(3); }, "LogPassFreeRewardDesign PassFreeReward:3",
     "design PassFreeReward:3 1"},
    {"PassAd", [](auto& a) { a.LogPassAdRewardDesign(3); }, "LogPassAdRewardDesign PassAdReward:3",
     "design PassAdReward:3 1"},
    {"OnlineFinish", [](auto& a) { a.LogOnlineFinishDesign(2); }, "LogOnlineFinishDesign OnlineFinish:2",
     "design OnlineFinish:2 1"},
    {"OnlineReward", [](auto& a) { a.LogOnlineRewardDesign(2); }, "LogOnlineRewardDesign OnlineReward:2",
     "design OnlineReward:2 1"},
    {"DailyLogin", [](auto& a) { a.LogDailyLoginDesign(1); }, "LogDailyLoginDesign DailyLogin:1",
     "design DailyLogin:1 1"},
    {"DailyLoginFree", [](auto& a) { a.LogDailyLoginFreeRewardDesign(4); },
     "LogDailyLoginFreeRewardDesign DailyLoginReward:4", "design DailyLoginReward:4 1"},
    {"DailyLoginAd", [](auto& a) { a.LogDailyLoginAdRewardDesign(4); },
     "LogDailyLoginAdRewardDesign DailyLoginAdReward:4", "design DailyLoginAdReward:4 1"},
    {"AdTicketUsed", [](auto& a) { a.LogUseAdTicketDesign("Card_Ad"); }, "LogUseAdTicketDesign AdTicket:Card_Ad",
     "design AdTicket:Card_Ad 1"},
    {"MaxMainLine", [](auto& a) { a.LogMaxMainLineLevelDesign("3rd", 2, 14); },
     "LogMaxMainLineLevelDesign levelData:NewMainLine3rd, episode:2, level:14",
     "design NewMainLine3rd:Episode_2:Level_14 1"},
};

// Names each test after its row, so a failure reads ".../Coin" and not a bare index that shifts
// when rows are inserted.
INSTANTIATE_TEST_SUITE_P(Methods, GameAnalyticsManagerTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<AnalyticsCase>& info) { return std::string(info.param.name); });

TEST(GameAnalyticsManagerLifetimeTest, ASecondLoggerDestroysItselfAndEventsKeepGoingToTheFirst) {
  AnalyticsRig analytics;
  // Adding the component is enough to make the duplicate mark its own object as destroyed; no
  // frame runs before the checks below.
  auto* second = analytics.rig.engine().world().CreateGameObject("GameAnalytics2")->AddComponent<GameAnalyticsManager>();
  // Fetched while the object still exists. It may be used until the next frame, which removes it.
  Platform::GameObject* secondObject = &second->gameObject();
  EXPECT_EQ(GameAnalyticsManager::Instance, analytics.manager);
  EXPECT_TRUE(secondObject->IsDestroyed());
  analytics.rig.RunFrames(1);  // the second object goes
  // Checked again after removal, because a duplicate that cleared Instance on its way out would
  // leave the game without a logger.
  EXPECT_EQ(GameAnalyticsManager::Instance, analytics.manager);
  GameAnalyticsManager::Instance->LogPagePublicDesign("UIBattle");
  EXPECT_EQ(analytics.Events(), std::vector<std::string>{"design UIBattle 1"});

  // Destroying the registered manager must reset Instance within this call, with no frame in
  // between, or later callers would hold a dangling pointer. The rig's manager pointer is dead
  // from here on.
  analytics.rig.engine().world().DestroyImmediate(&analytics.manager->gameObject());
  EXPECT_EQ(GameAnalyticsManager::Instance, nullptr);
}

}  // namespace
}  // namespace Corvel
