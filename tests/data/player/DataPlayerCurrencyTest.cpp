/*
 * Runs a table of single currency changes against DataPlayer and checks everything each one leaves
 * behind. For each row the shared test loads a player through PlayerTestRig, writes the starting
 * balances straight into userData, empties the recorders and only then makes the call. Balances,
 * events, analytics and errors are compared together, so a side effect in the wrong channel fails
 * the row too. A separate test at the end drives the boost and pack setters on a bare DataPlayer,
 * which needs only Init.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "data/player/DataPlayer.h"
#include "platform/core/BigInteger.h"
#include "platform/core/Log.h"
#include "tests/data/player/PlayerTestRig.h"

namespace Corvel::Data {
namespace {

using Platform::BigInteger;
using Platform::LogCapture;
using Platform::LogLevel;
using Strings = std::vector<std::string>;

// Puts all six balances in one string, so each row also proves that the other five did not move.
// Coins are printed from their big integer, which keeps every digit where a float would round.
std::string Balances(const UserData& d) {
  return fmt::format("coins={0} gems={1} keys={2} bottles={3} tickets={4} exp={5}", d.coinNum.bi.ToString(), d.gem,
                     d.dungeonKey, d.redBottleNum, d.ticketSkipAd, d.userExp);
}

// One change of a currency: the balances before (set on top of the new player's), the call, and
// everything it must leave behind: balances, fired events in order, analytics lines, error log.
struct CurrencyCase {
  const char* name;
  std::function<void(UserData&)> before;
  std::function<void(DataPlayer&)> change;
  const char* balancesAfter;
  // Compared as a whole list, so a missing, extra or reordered event fails the row.
  Strings events;
  Strings analytics;
  // Left null, the row demands that no error at all is logged; when set, the text only has to
  // appear among the errors.
  const char* error = nullptr;
};

// Experience is not set here, so the exp=0 in the rows comes from the new player. The key is one
// that a new player has anyway: the row that sets only coins still ends with keys=1.
void Holding(UserData& d) {
  d.coinNum = BIorF(100);
  d.gem = 40;
  d.dungeonKey = 1;
  d.redBottleNum = 20;
  d.ticketSkipAd = 1;
}

class DataPlayerCurrencyTest : public ::testing::TestWithParam<CurrencyCase> {};

TEST_P(DataPlayerCurrencyTest, ChangesBalanceFiresAskedEventsAndLogs) {
  const CurrencyCase& c = GetParam();
  Testing::PlayerTestRig rig;
  rig.Load();
  c.before(rig.player->userData);
  // Loading may already have recorded events and analytics. Taking them here empties both lists,
  // so the later comparisons see only what the tested call adds.
  rig.TakeEvents();
  rig.TakeAnalytics();
  LogCapture log;

  c.change(*rig.player);

  EXPECT_EQ(Balances(rig.player->userData), c.balancesAfter);
  EXPECT_EQ(rig.TakeEvents(), c.events);
  EXPECT_EQ(rig.TakeAnalytics(), c.analytics);
  if (c.error != nullptr)
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << "missing error: " << c.error;
  else
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // Nothing here saves.
  EXPECT_FALSE(std::filesystem::exists(rig.SavePath()));
}

// The currencies treat a shortfall differently. Coins and gems go below zero (100 - 1000 = -900,
// 40 - 50 = -10), and so do tickets (1 - 3 = -2). Keys refuse the whole change with an error, and
// red bottles stop at 0 while analytics still reports the 30 asked for. The flag passed to AddGem
// silences only the Gem event: a spend reports PassMission with the positive amount either way.
const CurrencyCase Cases[] = {
    {"CoinHalfIsNothing", Holding, [](DataPlayer& p) { p.AddCoin(BIorF(0.5f), "Level", "Win", true); },
     "coins=100 gems=40 keys=1 bottles=20 tickets=1 exp=0", {}, {}},
    {"CoinZeroIsNothing", Holding, [](DataPlayer& p) { p.AddCoin(BIorF(0), "Level", "Win", true); },
     "coins=100 gems=40 keys=1 bottles=20 tickets=1 exp=0", {}, {}},
    {"CoinGainQuiet", Holding, [](DataPlayer& p) { p.AddCoin(BIorF(250), "Level", "Win", false); },
     "coins=350 gems=40 keys=1 bottles=20 tickets=1 exp=0", {}, {}},
    {"CoinSpendBelowZeroFires", Holding, [](DataPlayer& p) { p.AddCoin(BIorF(-1000), "WorkShop", "Upgrade_3", true); },
     "coins=-900 gems=40 keys=1 bottles=20 tickets=1 exp=0", {"Coin"}, {}},
    {"CoinBeyondFloatAddsExactly",
     [](UserData& d) { d.coinNum = BIorF(BigInteger::Parse("300000000000000000000000000000000000000")); },
     [](DataPlayer& p) { p.AddCoin(BIorF(BigInteger::Parse("300000000000000000000000000000000000001")), "Pass", "1", true); },
     "coins=600000000000000000000000000000000000001 gems=0 keys=1 bottles=0 tickets=0 exp=0", {"Coin"}, {}},
    {"GemSpendQuietStillCountsForThePass", Holding, [](DataPlayer& p) { p.AddGem(-50, "Card", "Draw", false); },
     "coins=100 gems=-10 keys=1 bottles=20 tickets=1 exp=0", {"PassMission(9,50)"},
     {"resource Sink Gem 50 Card Draw"}},
    {"GemSpendFiresBalanceThenPass", Holding, [](DataPlayer& p) { p.AddGem(-5, "Slot", "2", true); },
     "coins=100 gems=35 keys=1 bottles=20 tickets=1 exp=0", {"Gem(40,35)", "PassMission(9,5)"},
     {"resource Sink Gem 5 Slot 2"}},
    {"GemGain", Holding, [](DataPlayer& p) { p.AddGem(30, "Shop", "Gems20", true); },
     "coins=100 gems=70 keys=1 bottles=20 tickets=1 exp=0", {"Gem(40,70)"}, {"resource Source Gem 30 Shop Gems20"}},
    {"GemZeroIsNothing", Holding, [](DataPlayer& p) { p.AddGem(0, "Shop", "Gems20", true); },
     "coins=100 gems=40 keys=1 bottles=20 tickets=1 exp=0", {}, {}},
    {"KeyOverspendRefused", Holding, [](DataPlayer& p) { p.AddDungeonKey(-2, "Dungeon", "Enter", true); },
     "coins=100 gems=40 keys=1 bottles=20 tickets=1 exp=0", {}, {}, "AddDungeonKey: 1 += -2 < 0"},
    {"KeyLastOneSpent", Holding, [](DataPlayer& p) { p.AddDungeonKey(-1, "Dungeon", "Enter", true); },
     "coins=100 gems=40 keys=0 bottles=20 tickets=1 exp=0", {"Key(1,0)"}, {}},
    {"KeyGainQuiet", Holding, [](DataPlayer& p) { p.AddDungeonKey(3, "Video", "Key", false); },
     "coins=100 gems=40 keys=4 bottles=20 tickets=1 exp=0", {}, {}},
    {"RedBottleStopsAtZeroButLogsTheAskedAmount", Holding,
     [](DataPlayer& p) { p.AddRedBottle(-30, "Research", "1_7", true); },
     "coins=100 gems=40 keys=1 bottles=0 tickets=1 exp=0", {"RedBottle(20,0)"},
     {"resource Sink RedBottle 30 Research 1_7"}},
    {"RedBottleGainQuiet", Holding, [](DataPlayer& p) { p.AddRedBottle(15, "Dungeon", "Win", false); },
     "coins=100 gems=40 keys=1 bottles=35 tickets=1 exp=0", {}, {"resource Source RedBottle 15 Dungeon Win"}},
    {"TicketZeroStillFires", Holding, [](DataPlayer& p) { p.AddTicketSkipAd(0, true); },
     "coins=100 gems=40 keys=1 bottles=20 tickets=1 exp=0", {"Ticket"}, {}},
    {"TicketsGoNegative", Holding, [](DataPlayer& p) { p.AddTicketSkipAd(-3, false); },
     "coins=100 gems=40 keys=1 bottles=20 tickets=-2 exp=0", {}, {}},
    {"ViewAdSpendsATicket", Holding, [](DataPlayer& p) { p.ViewAd("Settlement_Double"); },
     "coins=100 gems=40 keys=1 bottles=20 tickets=0 exp=0", {"Ticket"}, {"design AdTicket:Settlement_Double"}},
    {"ViewAdTwiceWithOneTicket", Holding,
     [](DataPlayer& p) {
       // The first call takes the only ticket (1 to 0) and leaves one event and one analytics
       // line. The second finds none and adds just the error, which is why both lists hold a
       // single entry.
       p.ViewAd("Shop");
       p.ViewAd("Shop");
     },
     "coins=100 gems=40 keys=1 bottles=20 tickets=0 exp=0", {"Ticket"}, {"design AdTicket:Shop"}, "没有广告卷了"},
    {"ExpAddsWithoutEvent", Holding, [](DataPlayer& p) { p.AddExp(15, "PassMission"); },
     "coins=100 gems=40 keys=1 bottles=20 tickets=1 exp=15", {}, {}},
};

// The row name becomes part of the gtest name, so it must be unique in the table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, DataPlayerCurrencyTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<CurrencyCase>& info) { return std::string(info.param.name); });

TEST(DataPlayerBoostTest, BoostSettersAndPacks) {
  DataPlayer player;
  player.Init();
  // Starting from 120 tells setting from adding: adding 300 would give 420.
  player.userData.lastSpeedUpTime = 120.0f;
  player.AddSpeedUpTime();
  EXPECT_EQ(player.userData.lastSpeedUpTime, 300.0f);  // set, not added
  player.AddBattleNum();
  player.AddBattleNum();
  EXPECT_EQ(player.userData.battleCountNum, 2);
  player.BuySpeedUpForever();
  EXPECT_TRUE(player.userData.hasBuyedSpeedUpForever);

  LogCapture log;
  // BuyPacks handles only the packs. The speed-up has its own call above, so passing it here must
  // log an error and leave both pack flags unset.
  player.BuyPacks(EnumShop::GameSpeedForever);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "未知的礼包"));
  EXPECT_FALSE(player.userData.hasBuyedStarterPacks || player.userData.hasBuyedEpicPacks);
  player.BuyPacks(EnumShop::StarterPack);
  EXPECT_TRUE(player.userData.hasBuyedStarterPacks);
  // Checked before the epic pack is bought, so a starter purchase that also set the epic flag
  // would show.
  EXPECT_FALSE(player.userData.hasBuyedEpicPacks);
  player.BuyPacks(EnumShop::EpicPack);
  EXPECT_TRUE(player.userData.hasBuyedEpicPacks);
}

}  // namespace
}  // namespace Corvel::Data
