// The counter flies of gems, battle gems and cards in the booted game: gem counters climb in
// steps of ceil(amount / 6) to the balance, the battle's gem counter hears of the amount once,
// and a card flies alone.
#include "screens/battle/CounterFly.h"

#include <gtest/gtest.h>

#include "shell/events/ItemUIChangeEventArgs.h"
#include "shell/events/PlayBattleGemAnim.h"
#include "shell/forms/UIExtension.h"
#include "tests/screens/battle/BattleScreensRig.h"

namespace Corvel {
namespace {

using Testing::BattleScreensRig;

TEST(CounterFlyGems, ClimbInSixStepsToTheBalanceAndTheLastLandingIsFlagged) {
  BattleScreensRig screens;
  screens.Tape<ItemUIChangeEventArgs>("Gem");
  CounterFly::PlayGems(ItemType::GEM, 13, 53);
  EXPECT_TRUE(screens.Taped().empty()) << "no first event for gems";
  ASSERT_TRUE(screens.RunUntil([&] { return screens.Taped().size() == 6; }, 400));
  const int type = static_cast<int>(ItemType::GEM);
  const std::vector<std::string> expected = {
      fmt::format("Gem {} 40 43 false false", type), fmt::format("Gem {} 43 46 false false", type),
      fmt::format("Gem {} 46 49 false false", type), fmt::format("Gem {} 49 52 false false", type),
      fmt::format("Gem {} 52 53 false true", type),  fmt::format("Gem {} 53 53 false true", type)};
  EXPECT_EQ(screens.Taped(), expected);
}

TEST(CounterFlyGems, TheBattleCounterHearsTheAmountOnceWhenTheLandingsReachTheBalance) {
  BattleScreensRig screens;
  screens.Tape<PlayBattleGemAnim>("BattleGem");
  CounterFly::PlayBattleGems(5, 45);
  ASSERT_TRUE(screens.RunUntil([&] { return screens.Taped().size() == 2; }, 400))
      << "step 1: the fifth and sixth landings reach the balance";
  EXPECT_EQ(screens.Taped(), (std::vector<std::string>{"BattleGem false 5", "BattleGem false 0"}));
}

TEST(CounterFlyCard, FliesOneIconAndCountsNothing) {
  BattleScreensRig screens;
  screens.Tape<ItemUIChangeEventArgs>("Gem");
  CounterFly::PlayCard(ItemType::EPICCARD);
  EXPECT_TRUE(screens.RunUntil([] { return UIExtension::HasUIForm(*GameEntry::UI, EnumUIForm::UIItemsFlyForm); }, 5));
  screens.RunFrames(200);
  EXPECT_TRUE(screens.Taped().empty());
}

}  // namespace
}  // namespace Corvel
