// ContentTablesFixture: small fixtures of the twenty content tables (units, levels, skills,
// cards, workshop, blesses, shop, missions, rewards, features, tutorial) and a test base
// that loads the twelve content modules from them through the data component.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/data/modules/DataModuleTestRig.h"

namespace Corvel::Data::Testing {

using Tables = std::map<std::string, std::string>;
using Columns = std::vector<std::string>;

// Text table rows: each row's columns joined by TAB, one row per line.
inline std::string Rows(std::initializer_list<Columns> rows) {
  std::string text;
  for (const Columns& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) text += (i ? "\t" : "") + row[i];
    text += "\n";
  }
  return text;
}

// One row of class Row parsed from its text columns (column 0 unread, column 1 the id).
template <typename Row>
Row ParseRow(const Columns& columns) {
  std::string line;
  for (std::size_t i = 0; i < columns.size(); ++i) line += (i ? "\t" : "") + columns[i];
  Row row;
  row.ParseDataRow(std::string_view(line), {});
  return row;
}

// The content modules in the data component's order.
inline const std::vector<std::string>& ContentModules() {
  static const std::vector<std::string> names = {
      "Corvel.Data.DataUnit",     "Corvel.Data.DataLevel",        "Corvel.Data.DataSkill",
      "Corvel.Data.DataCard",     "Corvel.Data.DataWorkshop",     "Corvel.Data.DataBless",
      "Corvel.Data.DataShop",     "Corvel.Data.DataMission",      "Corvel.Data.DataFunction",
      "Corvel.Data.DataGuide",    "Corvel.Data.DataDailyLogin",   "Corvel.Data.DataOnlineReward",
  };
  return names;
}

// The 15 unit figures from Radius to Scale.
inline Columns UnitFigures(const std::string& power) {
  return {"0.3", power, "100", "1.2", "2", "180", "1.5", "8", "0", "1", "100001", "200002", "3", "4", "1"};
}

inline Columns Concat(Columns head, const Columns& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

inline Tables ContentTables() {
  Tables t;
  // Unit: Name 2, EnumKey 3, Description 4, Icon 5, then the figures from column 6.
  t["Unit"] = Rows({Concat({"", "1", "Unit_1_Name", "Warrior", "Unit_1_Desc", "icon_warrior"}, UnitFigures("10")),
                    Concat({"", "2", "Unit_2_Name", "Archer", "Unit_2_Desc", "icon_archer"}, UnitFigures("7.5"))});
  // Enemy: IsBoss 2, Name 3, Icon 4, then the figures from column 5; rows not in id order.
  t["Enemy"] = Rows({Concat({"", "100", "0", "Enemy_100", "icon_slime"}, UnitFigures("3")),
                     Concat({"", "50", "1", "Enemy_50", "icon_dragon"}, UnitFigures("40")),
                     Concat({"", "75", "0", "Enemy_75", "icon_bat"}, UnitFigures("5"))});
  // Level ids 1, 2, 7: three rows, the highest id 7.
  t["Level"] = Rows({{"", "1", "1_2_1|3_4_3"}, {"", "7", "0_0_2"}, {"", "2", "5_5_3"}});
  t["DungeonEvent"] = Rows({{"", "1", "1", "2", "10", "100"},
                            {"", "2", "2", "3", "10", "100"},
                            {"", "3", "3", "4", "10", "100"},
                            {"", "4", "4", "5", "11", "100,75"},
                            {"", "5", "4", "7", "12", "100001,100002"}});
  t["BossEvent"] = Rows({{"", "1", "5", "8"}, {"", "2", "6", "9"}});
  {
    std::string episodes;
    for (int i = 1; i <= 10; ++i)
      episodes += Rows({{"", std::to_string(i), std::to_string(100 + i) + ",75", "map" + std::to_string(i),
                         "brick" + std::to_string(i), "bigbrick" + std::to_string(i)}});
    t["Episode"] = episodes;
  }
  // Research: UnitId 2, EnumKey 3, Title 4, Icon 5, Description 6, Base 7, GrowthRate 8,
  // Exponent 9, Level 10, MaxLevel 11, CalcuType 12.
  t["Research"] = Rows({{"", "101", "1", "WarriorPower", "Research_101_T", "r101", "Research_101_D", "1.1", "0.1",
                         "1", "0", "10", "2"},
                        {"", "403", "4", "WizardPoison", "Research_403_T", "r403", "Research_403_D", "8", "-0.5",
                         "1", "0", "5", "1"}});
  // Skill: Desc 2, Interval 3 (ms), BuffType 4, BuffTime 5 (ms), Range 6, DamageMultiple 7.
  t["Skill"] = Rows({{"", "1", "Stomp", "2500", "stun", "1500", "3.5", "2"},
                     {"", "2", "Roar", "999", "none", "0", "1", "1.5"}});
  // Card: EnumKey 3, Title 4, Icon 5, Description 6, Rarity 7, CDType 8, CDValue 9, CDTarget
  // 10, Base 11, GrowthRate 12, CalcuType 13, Value1 14, Exponent 15, Level 16, LogMantissa
  // 17, LogExponent 18, ValueFraction 19.
  t["Card"] = Rows({{"", "1", "", "Power", "Card_1_T", "card_power", "Card_1_D", "0", "2", "3_5", "-1", "5", "2", "2",
                     "0", "1", "10", "0", "0", "1"},
                    {"", "17", "", "DeathRay", "Card_17_T", "card_ray", "Card_17_D", "4", "1", "10_20", "1|2", "1",
                     "0.5", "1", "3", "1", "5", "0", "0", "0"}});
  t["CardLevel"] = Rows({{"", "1", "0"}, {"", "2", "2"}, {"", "3", "4"}});
  // Workshop: EnumName 3, Title 5, Description 6, CalcuType 7, ValueFormat 8, ValueFraction 9,
  // CostBase 10, ValueBase 11, ValueGrowthRate 12, ValueIsInteger 13, ValueMaxLevel 14, Lv0
  // 15, A1 16, B1 17, N1 18, A2 19, B2 20, N2 21; columns 2 and 4 hold anything.
  t["Workshop"] = Rows({{"", "1", "x", "Power", "y", "Workshop_1_T", "Workshop_1_D", "2", "+(v)%", "1", "30", "1",
                         "0.05", "0", "100", "40", "0.5", "1", "2", "0.25", "3", "1"},
                        {"", "5", "", "MoveSpeed", "", "Workshop_5_T", "Workshop_5_D", "1", "(v) m/s", "2", "300",
                         "0", "0.1", "0", "50", "40", "0.5", "1", "2", "0.25", "3", "1"},
                        {"", "13", "", "Health", "", "Workshop_13_T", "Workshop_13_D", "2", "(v)", "0", "30", "1",
                         "0.05", "1", "100", "40", "0.5", "1", "2", "0.25", "3", "1"},
                        {"", "20", "", "CashPerKill", "", "Workshop_20_T", "Workshop_20_D", "1", "(v)", "0", "300",
                         "1", "1", "1", "100", "40", "0.5", "1", "2", "0.25", "3", "1"}});
  // WorkshopGroup: WorkshopCategory 2, NeedGroup 3, Title 4, Cost 5, CostExponent 6, WorkshopIds
  // 7. Upgrade 13 is listed by group 3 (Defense) before group 4 (Income); 5 by no group.
  t["WorkshopGroup"] = Rows({{"", "3", "2", "-1", "WG_3", "0", "0", "13"},
                             {"", "1", "1", "-1", "WG_1", "0", "0", "1"},
                             {"", "2", "1", "1", "WG_2", "500", "2", "1"},
                             {"", "4", "3", "-1", "WG_4", "0", "0", "20,13"}});
  // Bless levels 1, 2, 3, 5.
  t["Bless"] = Rows({{"", "1", "2", "1.1", "1.2", "1.3"},
                     {"", "2", "4", "1.2", "1.4", "1.6"},
                     {"", "3", "6", "1.3", "1.6", "1.9"},
                     {"", "5", "8", "1.5", "2", "2.5"}});
  // Shop: EnumKey 3, Name 4, UITitle 5, Desc 6, Icon 7, ShopIcon 8, ItemsId 9, ItemsNum 10,
  // ProductId 11, AdId 12, BestValue 13, BonusShow 14, PriceShow 15.
  t["Shop"] = Rows({{"", "22", "", "DungeonTicket", "Shop_22_N", "Key", "desc", "icon_key", "shop_key", "1002", "1",
                     "", "ad_dungeon_key", "0", "", "Free"},
                    {"", "8", "", "Gems100", "Shop_8_N", "Gems", "", "icon_gem", "shop_gem", "1001,1000", "100,500",
                     "gems_100", "", "1", "+10%", "$0.99"}});
  // MissionLang: Type 2, Desc 3, Value 4, Reward 5, Weight 6; row 3's reward is malformed.
  t["MissionLang"] = Rows({{"", "1", "1", "Task_Spawn", "10", "1_1000_200", "30"},
                           {"", "5", "5", "Task_Defeat", "50", "1_1001_5", "20"},
                           {"", "3", "3", "Task_Hp", "3", "1_gem_5", "50"}});
  // PassMIssionLang: Type 2, Desc 3, Value 4, Reward 5.
  t["PassMIssionLang"] = Rows({{"", "2", "2", "Pass_WatchAd", "3", "3_8_100"},
                               {"", "1", "1", "Pass_Defeat", "100", "3_8_50"}});
  // Pass: Exp 2, FreeRewardId 3, AdRewardId 4.
  t["Pass"] = Rows({{"", "1", "100", "1_1000_500", "1_1001_10"}, {"", "2", "150", "2_17_1", "1_1001_20"}});
  t["OnlineReward"] = Rows({{"", "1", "60", "1_1000_100"},
                            {"", "2", "300", "1_1001_5"},
                            {"", "3", "600", "2_1_1"},
                            {"", "4", "1200", "1_1001_20"}});
  t["DailyLogin"] = Rows({{"", "1", "1_1000_100", "1_1000_200", "tap_1"},
                          {"", "2", "1_1001_10", "1_1001_20", "tap_2"},
                          {"", "3", "2_17_1", "2_17_2", "tap_3"}});
  // Function: Function 3, Type 4, Value 5, RewardType 6, RewardValue 7.
  t["Function"] = Rows({{"", "1", "", "Upgrade_Unlock", "1", "3", "1000", "500"},
                        {"", "2", "", "Card_Unlock", "2", "2", "1001", "50"}});
  // Guide: Group 3, PrevGroup 4, GuideType 5, ToNext 6, FinishMark 7, DialogId 8, GuideDes 9,
  // GuideDesPositionY 10, RectWidth 11, RectHeight 12, Form 13, FuncId 14, DelayTime 15, Skip
  // 16, FigerOffsetX 17. Group 5 is met as 12, 10, 11; its first row (12) names group 3.
  auto guide = [](const std::string& id, const std::string& group, const std::string& prev) {
    return Columns{"", id, "", group, prev, "1", "1", "0", "7", "Guide_" + id, "200", "300", "120",
                   "UIMainForm", "2", "0.5", "0", "-20"};
  };
  t["Guide"] = Rows({guide("12", "5", "3"), guide("10", "5", "4"), guide("20", "6", "-1"), guide("11", "5", "4")});
  return t;
}

// Loads the content modules from ContentTables() (or the tables given).
class ContentDataTest : public ::testing::Test {
 protected:
  void Boot(const Tables& tables = ContentTables(), const std::vector<std::string>& modules = ContentModules()) {
    for (const auto& [name, rows] : tables) rig.WriteTable(name, rows);
    rig.UseData(modules);
    rig.data->PreLoadAllData();
    ASSERT_TRUE(rig.RunUntilReady(rig.data->GetAllDataBase()));
    rig.data->LoadAllData();
  }
  template <typename T>
  T& Get() {
    T* data = rig.data->GetData<T>();
    if (data == nullptr) throw std::logic_error("module not booted");
    return *data;
  }

  DataModuleTestRig rig;
};

}  // namespace Corvel::Data::Testing
