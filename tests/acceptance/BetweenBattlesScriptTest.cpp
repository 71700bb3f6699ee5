// The road between battles played by the real executable from an input script, headless and
// seeded, as a player would with a mouse: every page is reached by its bottom toggle or side
// button and driven by the buttons inside it (object paths), the dungeon's free entry and a boss
// fight with a key run to their end and are left by the settlement's Home. The save file must
// then hold every change, and a second plain start of the game on the same user dir keeps them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/player/PlayerSaveStore.h"
#include "data/player/UserData.h"
#include "platform/framework/SettingComponent.h"
#include "platform/services/LocalizationPackage.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TextFiles.h"

namespace Corvel {
namespace {

namespace fs = std::filesystem;
using Testing::GameHarness;

constexpr int kStartGems = 100'000;
constexpr int kStartKeys = 20;
constexpr int kStartRedBottles = 50'000;
constexpr int kFirstResearchBottles = 10;
// The card the seeded draw of ten is sure to bring (seed 7); the script equips it.
constexpr int kEquippedCard = 2;

// Frames are fixed 0.02 s steps. The dungeon's free entry clears its first level and its
// settlement opens near frame 5450 (the second Home tap is a spare in case the balance moves a
// little; a tap with nothing to press is only a warning). The boss fight is lost before its
// first level is cleared: with nothing won the game shows no settlement and goes straight back
// to the dungeon page.
constexpr const char* kScript = R"(# consent; the day's login popup opens by itself: day 1's free coins
40 click UIAgreementForm/popup_bg/Accept
300 click UISevenDaysLoginForm/popup_bg/seven_days/UISevenDaysCell/normal_reward_bg/normal_reward_btn
400 click UISevenDaysLoginForm/popup_bg/close_btn
# shop: 100 gems bought, the day's free ad ticket taken
550 click UIMainForm/bottom_toggles/shop_toggle
600 click UIShopForm/adapt/scrollView/viewport/content/gemContent/UIShopItemCell/buyBtn
700 click UIShopForm/adapt/scrollView/viewport/content/adTicketContent/UIShopItemCell/freeBtn
# workshop: the first power level
800 click UIMainForm/bottom_toggles/upgrade_toggle
850 click UIBattleUpgradeForm/adapt/panel/attribute_scroll/Viewport/Content/attributes/UIBattleUpgradeAttrCell/attribute_upgrade_btn
# research: the warriors' first attribute
950 click UIMainForm/bottom_toggles/dungeon_toggle
1000 click UIDungeonsForm/adapt/tabs/research_toggle
1050 click UIDungeonsForm/adapt/research_tab/research_panel/unit_upgrade_area/Viewport/unit_upgrade_info/UIUnitUpgradeArea1/UIUnitUpgradeAttrCell_1/upgrade_btn
# cards: a draw of ten, then a drawn card equipped in the free slot
1150 click UIMainForm/bottom_toggles/card_skill_toggle
1200 click UICardSkillForm/adapt/buyBg/tenBtn
1500 click UIBlindboxCardSkillForm/close_btn
1550 click UICardSkillForm/adapt/inventoryBg/ownedCards/Viewport/Content/card_2/contentBg/content/cardSkillBtn
1580 click UICardSkillDetailPopupForm/popupBg/equipBtn
# the battle page's side buttons: bless, pass, settings
1600 click UIMainForm/bottom_toggles/battle_toggle
1650 click UIBattlePrepareForm/rightActivities/bless
1700 click UIBlessForm/popup_bg/HealthCell/bless_free_btn
1800 click UIBlessForm/popup_bg/close_btn
1850 click UIBattlePrepareForm/rightActivities/pass
1900 click UIPassForm/popup_bg/RewardInfo/RewardScrollView/Viewport/Content/LeftNormalReward/Level1
2000 click UIPassForm/popup_bg/CloseBtn
2050 click UIBattlePrepareForm/setting_btn
2100 click UISettingForm/popup_bg/language_row/chooser/right_btn
2150 click UISettingForm/popup_bg/language_row/chooser/left_btn
2200 click UISettingForm/popup_bg/music_row/ambinence_switich_btn
2250 click UISettingForm/popup_bg/close_btn
# the dungeon's free entry, with spawns, to its settlement
2300 click UIMainForm/bottom_toggles/dungeon_toggle
2350 click UIDungeonsForm/adapt/events_tab/cards/dungeon_event/dungeon_enter_btn
2400 click UIDungonPrepareForm/popup_bg/normal_enter_battle_btn
2500 click UIBattlingForm/Upgrade/UpgradeCell/UIUpgradeInfoCell/UnitUpgradeInfo
2700 click UIBattlingForm/Upgrade/UpgradeCell/UIUpgradeInfoCell/UnitUpgradeInfo
5600 click UISettlementForm/popup_bg/home_btn
5700 click UISettlementForm/popup_bg/home_btn
# a boss fight with a key, to its end
5900 click UIDungeonsForm/adapt/events_tab/cards/boss_event/boss_enter_btn
5950 click UIDungonPrepareForm/popup_bg/normal_enter_battle_btn
6050 click UIBattlingForm/Upgrade/UpgradeCell/UIUpgradeInfoCell/UnitUpgradeInfo
6250 click UIBattlingForm/Upgrade/UpgradeCell/UIUpgradeInfoCell/UnitUpgradeInfo
# the day's first task, claimed from the battle page's banner
8200 click UIMainForm/bottom_toggles/battle_toggle
8300 click UIDailyTaskForm/DailyTask
)";
constexpr int kFrames = 8600;

// A record written through the game's own save store before the first start. It stands for a
// player who has earned enough of every currency and played past the guides and the unlocks:
// ten battles fought, the second episode reached, the unlock gifts taken, the boss's free
// entry of today already used (so the boss needs a key), level 1 of the pass reached, and
// today's tasks drawn with the first one done in an earlier battle.
template <typename Map>
void SetAll(Map& flags) {
  std::vector<typename Map::key_type> keys;
  for (const auto& [key, value] : flags) keys.push_back(key);
  for (const auto& key : keys) flags[key] = true;
}

Data::UserData EarnedRecord() {
  Data::UserData record;
  record.userID = Data::UserData::NewUserId();
  record.coinNum = BIorF(std::int64_t{5'000'000});
  record.gem = kStartGems;
  record.dungeonKey = kStartKeys;
  record.redBottleNum = kStartRedBottles;
  record.battleCountNum = 10;
  record.currentHighestEpisode = 2;
  SetAll(record.GuideInfo);
  SetAll(record.unlockRewardInfo);
  record.dungeonBossEventTime = Platform::DateTime::Now();
  record.bossFreeTime = 0;
  record.userExp = 100;
  record.dailyTasks = {Data::DailyTask(1, 10, 1), Data::DailyTask(3, 10, 10)};
  record.dailyTasks[0].currentCount = 1;
  record.dailyTasks[0].isFinished = true;
  record.currentDailyTaskIndex = 0;
  record.lastUpdateDailyTaskTime = Platform::DateTime::Now();
  return record;
}

using TestSupport::CountOf;
using TestSupport::ReadText;

int RunGame(const std::string& userDir, int frames, const std::string& script) {
  std::string command = std::string(CORVEL_BINARY_DIR) + "/corvel --headless --seed 7 --frames " +
                        std::to_string(frames) + " --user-dir " + userDir;
  if (!script.empty()) command += " --script " + script;
  const int status = std::system((command + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int CardCopies(const Data::UserData& user) {
  int copies = 0;
  for (const auto& [id, card] : user.CollectedCardSkills) copies += card.Item3;
  return copies;
}

// Every change of the run, as the save file holds it.
void ExpectEveryChange(const Data::UserData& saved, const std::string& userDir) {
  EXPECT_EQ(saved.sevenDaysRewardInfo[0], (Data::ValueTuple<int, int>{2, 1})) << "day 1's free coins";
  EXPECT_EQ(saved.ticketSkipAd, 1) << "the shop's free ad ticket";
  EXPECT_EQ(saved.shopCountAndTime.at(Data::EnumShop::AdTicket1).FreeCount, 0);
  EXPECT_EQ(saved.workshopAttributeLevel.at(1), 1) << "the workshop's first power level";
  EXPECT_EQ(saved.unitLevelDic.at(101), 1) << "the warriors' first research level";
  EXPECT_GE(saved.redBottleNum, kStartRedBottles - kFirstResearchBottles) << "the research paid, the events added";
  EXPECT_EQ(CardCopies(saved), 10) << "the draw of ten";
  EXPECT_EQ(saved.cardSkillSlots.at(0).skillSlotState, Data::SkillSlotState::Equipped);
  EXPECT_EQ(static_cast<int>(saved.cardSkillSlots.at(0).equippedSkill), kEquippedCard);
  EXPECT_EQ(saved.blessDic.at(Data::EnumBlessType::Health).blessExp, 1) << "the free health blessing";
  EXPECT_FALSE(saved.blessDic.at(Data::EnumBlessType::Health).canFreeActive);
  EXPECT_TRUE(saved.passMissionRewardDic.at(1).Item1) << "the pass's free reward of level 1";
  EXPECT_FALSE(saved.isOpenAmbinence) << "music muted";
  EXPECT_EQ(saved.dungeonFreeTime, 0) << "the dungeon's free entry";
  EXPECT_EQ(saved.DungeonEnterCount, 1);
  EXPECT_EQ(saved.BossEnterCount, 1);
  EXPECT_EQ(saved.dungeonKey, kStartKeys - 1) << "the boss fight's key";
  EXPECT_EQ(saved.currentDailyTaskIndex, 1) << "the day's first task claimed";
  Platform::Framework::SettingComponent settings;
  settings.SetFilePath(userDir);
  EXPECT_EQ(settings.GetInt("Setting.Language", 0), Platform::LocalizationPackage::English) << "Chinese and back";
  EXPECT_EQ(settings.GetFloat("Setting.MusicVolume", 1.0f), 0.0f);
}

TEST(BetweenBattlesScript, EveryPageIsPlayedByClicksSavedAndKeptAtTheNextStart) {
  const std::string dir = GameHarness::MakeTempDir("between-battles-script");
  ASSERT_TRUE(Data::PlayerSaveStore(dir + "/" + Data::PlayerSaveStore::FileName).Save(EarnedRecord()));
  const fs::path script = fs::path(dir) / "input.txt";
  std::ofstream(script) << kScript;
  ASSERT_EQ(RunGame(dir, kFrames, script.string()), 0);

  const std::string log = ReadText(fs::path(dir) / "corvel.log");
  EXPECT_EQ(CountOf(log, "[ERROR]"), 0) << log;
  EXPECT_EQ(CountOf(log, "Input script: frame"), 1) << "only the spare Home tap found nothing\n" << log;
  EXPECT_EQ(CountOf(log, "LogDungeonStartProgression levelType:Boss"), 2) << "the boss fight was entered";
  EXPECT_NE(log.find("LogPagePublicDesign UIDungeon", log.rfind("levelType:Boss")), std::string::npos)
      << "the boss fight ended and the dungeon page came back";
  EXPECT_EQ(CountOf(log, "LogGemResource amount:2, itemType:Settlement, itemId:Dungeon"), 1) << "the dungeon settled";
  std::optional<Data::UserData> saved = Data::PlayerSaveStore(dir + "/player.es3").Load();
  ASSERT_TRUE(saved.has_value());
  {
    SCOPED_TRACE("after the scripted run");
    ExpectEveryChange(*saved, dir);
  }

  // A plain start on the same user dir loads the record (its start count goes up) and keeps
  // every change.
  ASSERT_EQ(RunGame(dir, 200, ""), 0);
  std::optional<Data::UserData> again = Data::PlayerSaveStore(dir + "/player.es3").Load();
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->totalPlayNum, saved->totalPlayNum + 1);
  EXPECT_EQ(again->gem, saved->gem);
  EXPECT_EQ(again->coinNum.ToString(), saved->coinNum.ToString());
  {
    SCOPED_TRACE("after the second start");
    ExpectEveryChange(*again, dir);
  }
  EXPECT_EQ(CountOf(ReadText(fs::path(dir) / "corvel.log"), "[ERROR]"), 0);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace Corvel
