// The pause and settlement popups on their shipped templates in the booted game: freezing and
// resuming, one pause settlement per End, the highest level shown and stored, the grants of each
// level type, the double reward (64-bit, never twice), the animated counts and the defeat log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "data/player/EnumRange.h"
#include "platform/core/Json.h"
#include "platform/engine/Time.h"
#include "platform/services/PublisherLibraryStandIn.h"
#include "platform/ui/Text.h"
#include "screens/battle/CounterFly.h"
#include "screens/battle/UIBattlePauseForm.h"
#include "screens/battle/UISettlementForm.h"
#include "shell/events/BattleStateChangedEventArgs.h"
#include "shell/events/ChangeBattleStateEventArgs.h"
#include "shell/events/ItemUIChangeEventArgs2.h"
#include "shell/events/PassMissionValueChangeEventArgs.h"
#include "shell/events/PauseSettleLevelEventArgs.h"
#include "shell/events/WatchAdSucceedEventArgs.h"
#include "shell/forms/UISettlementParam.h"
#include "tests/screens/battle/BattleScreensRig.h"

namespace Corvel {
namespace {

using Data::LevelType;
using Platform::LogLevel;
using Testing::BattleScreensRig;

TEST(PauseForm, ItFreezesTheGameAndEachWayOutLetsItRun) {
  BattleScreensRig screens;
  screens.Tape<PauseSettleLevelEventArgs>("PauseSettle");
  // This opening passes an amount and the two later ones pass no data; the form has to freeze the
  // game either way.
  auto* pause = screens.Open<UIBattlePauseForm>(EnumUIForm::UIBattlePauseForm, Platform::UserData(BIorF(12)));
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(Platform::Time::timeScale(), 0);
  ASSERT_TRUE(screens.Click(pause->closeButton()));
  screens.RunFrames(2);
  EXPECT_FALSE(BattleScreensRig::IsOpen(EnumUIForm::UIBattlePauseForm));
  EXPECT_EQ(Platform::Time::timeScale(), 1);

  // Pause, close, pause again: End fires exactly one pause settlement.
  pause = screens.Open<UIBattlePauseForm>(EnumUIForm::UIBattlePauseForm);
  ASSERT_TRUE(screens.Click(pause->endBattleButton()));
  pause->OnEndBattleClick();  // a second tap that reaches the form before it has gone
  screens.RunFrames(2);
  // The count is taken over the whole test: closing the form fired nothing, and the click plus the
  // second call of the handler fired one event between them.
  EXPECT_EQ(screens.Taped("PauseSettle").size(), 1u);
  EXPECT_EQ(Platform::Time::timeScale(), 1);

  pause = screens.Open<UIBattlePauseForm>(EnumUIForm::UIBattlePauseForm);
  EXPECT_EQ(Platform::Time::timeScale(), 0);
  // When the battle itself moves on to settlement, the form has to close and unfreeze time without
  // firing a pause settlement of its own, so the count below stays at 1.
  screens.Fire(BattleStateChangedEventArgs::Create(BattleState::Battling, BattleState::Settlement));
  screens.RunFrames(1);
  EXPECT_FALSE(BattleScreensRig::IsOpen(EnumUIForm::UIBattlePauseForm));
  EXPECT_EQ(Platform::Time::timeScale(), 1);
  EXPECT_EQ(screens.Taped("PauseSettle").size(), 1u);
}

TEST(SettlementRules, HighestLevelAndDoubling) {
  struct Case {
    int episode, level, storedEpisode, storedHighest, count;
    int shown;
    bool newBest;
  };
  // The episode is compared with the stored highest one. In the same episode the larger level is
  // shown, and only a strictly higher one is a new best: 5 against 3 is, 3 against 3 is not. An
  // earlier episode counts as finished and shows its full level count, so 1-12 with episode 2
  // stored shows 30. A later episode shows the level just reached as a new best, so 4-2 with
  // episode 3 stored shows 2.
  const Case cases[] = {
      {1, 5, 1, 3, 30, 5, true},   // a new best of the highest episode
      {1, 2, 1, 3, 30, 3, false},  // below the best
      {1, 3, 1, 3, 30, 3, false},  // equal to it
      {1, 12, 2, 4, 30, 30, false},  // an older episode was finished
      {2, 4, 3, 1, 10, 10, false},   // a dungeon tier passed
      {4, 2, 3, 7, 7, 2, true},      // a boss tier not reached yet
  };
  for (const Case& c : cases) {
    const auto highest = UISettlementForm::HighestLevelOf(c.episode, c.level, c.storedEpisode, c.storedHighest, c.count);
    EXPECT_EQ(highest.shown, c.shown) << c.episode << "-" << c.level;
    EXPECT_EQ(highest.newBest, c.newBest) << c.episode << "-" << c.level;
  }
  // Both doubled values exceed the int maximum of 2147483647, so the doubling has to be done in 64
  // bits. Narrowing comes separately, in SaturateToInt, which stops at the maximum instead of
  // wrapping and leaves small values such as -5 alone.
  EXPECT_EQ(UISettlementForm::Doubled(2'000'000'000), 4'000'000'000LL);
  EXPECT_EQ(UISettlementForm::Doubled(std::numeric_limits<int>::max()), 4'294'967'294LL);
  EXPECT_EQ(UISettlementForm::SaturateToInt(4'294'967'294LL), std::numeric_limits<int>::max());
  EXPECT_EQ(UISettlementForm::SaturateToInt(-5), -5);
}

class SettlementForm : public ::testing::Test {
 protected:
  // Recording starts before any settlement opens, so events fired during opening are taped too.
  // Each name is the prefix by which Taped picks out its lines.
  void SetUp() override {
    screens.Tape<ChangeBattleStateEventArgs>("ChangeState");
    screens.Tape<WatchAdSucceedEventArgs>("AdWatched");
    screens.Tape<PassMissionValueChangeEventArgs>("Pass");
    screens.Tape<ItemUIChangeEventArgs2>("Count");
  }
  // Opens the form with its result and runs one frame. Whatever is granted on opening has happened
  // by the time this returns, so a test must read its starting balances before the call.
  UISettlementForm* OpenSettlement(bool win, LevelType type, int episode, int level, int coins, int gems, int potions) {
    auto* form = screens.Open<UISettlementForm>(
        EnumUIForm::UISettlementForm,
        Platform::UserData(UISettlementParam::Create(win, type, episode, level, coins, gems, potions)));
    screens.RunFrames(1);
    return form;
  }
  // Returns the text of the first object with this name in the form's hierarchy. The form must be
  // open and the object must carry a Text; a name that is not found gives "<missing>", which fails
  // the comparison with a readable message.
  std::string TextOf(const char* child) {
    auto* form = BattleScreensRig::Form<UISettlementForm>(EnumUIForm::UISettlementForm);
    Platform::Transform* found = nullptr;
    form->gameObject().ForEachInHierarchy([&](Platform::GameObject& o) {
      if (found == nullptr && o.name() == child) found = &o.transform();
    });
    return found ? found->gameObject().GetComponent<Platform::Text>()->text() : "<missing>";
  }
  // Reads the player's data back from the save file, not from memory, to show what was really
  // written. Parsing runs without exceptions, and a file that cannot be parsed gives an empty
  // Json.
  Platform::Json Stored() {
    std::ifstream in(std::filesystem::path(screens.rig.game().userDir()) / "player.es3");
    Platform::Json saved = Platform::Json::parse(in, nullptr, false);
    return saved.is_discarded() ? Platform::Json() : saved["userData"]["value"];
  }

  BattleScreensRig screens;
};

TEST_F(SettlementForm, ALostMainLineBattleAtANewBestLevelShowsAndSavesIt) {
  screens.user().currentHighestEpisode = 2;
  screens.user().currentEpisodeHighestLevel = 3;
  // All flags are switched off first, so that finding them on afterwards proves that this defeat
  // switched them on.
  for (auto it = screens.user().CanAdUpgradeAttrDic.begin(); it != screens.user().CanAdUpgradeAttrDic.end(); ++it)
    it.value() = false;
  const int fails = screens.user().battleFailCount;
  OpenSettlement(false, LevelType::MainLine, 2, 7, 40, 0, 0);
  // Level 7 beats the stored 3 in the same episode, and it counts although the battle was lost.
  EXPECT_EQ(screens.user().currentEpisodeHighestLevel, 7);
  EXPECT_EQ(Stored().value("currentEpisodeHighestLevel", 0), 7) << "saved at once";
  EXPECT_NE(TextOf("hightest_level_text").find('7'), std::string::npos);
  EXPECT_EQ(TextOf("coin_num"), "+40");
  EXPECT_EQ(screens.user().battleFailCount, fails + 1);
  for (Data::EnumWorkshop w : Data::AllEnumValues<Data::EnumWorkshop>())
    EXPECT_TRUE(screens.user().CanAdUpgradeAttrDic.at(w)) << static_cast<int>(w);
}

TEST_F(SettlementForm, HomeGrantsTheCoinsCountsThemUpAndStopsTheBattle) {
  const BIorF before = screens.user().coinNum;
  auto* form = OpenSettlement(true, LevelType::MainLine, 1, 30, 7, 0, 0);
  EXPECT_NE(TextOf("hightest_level_text").find("30"), std::string::npos);
  ASSERT_TRUE(screens.Click(form->homeButton()));
  form->OnHomeClick();  // a second tap that reaches the form before it has gone
  // The gain is 7 and not 14, so the second call of the Home handler granted nothing.
  EXPECT_FLOAT_EQ((screens.user().coinNum - before).f, 7);
  EXPECT_EQ(screens.rig.player().LastBattleType, LevelType::MainLine);
  // Seven events are expected: one as the flight starts and one for each of the six landings. The
  // few frames after the wait would reveal an eighth.
  ASSERT_TRUE(screens.RunUntil([&] { return screens.Taped("Count").size() >= 7; }, 400));
  screens.RunFrames(5);
  const int b = static_cast<int>(before.f);
  auto line = [](int from, int to, bool first, bool last) {
    return fmt::format("Count 0 {} {} {} {}", from, to, first, last);
  };
  // Step ceil(7 / 6) = 2: three landings climb, then the balance, flagged last.
  EXPECT_EQ(screens.Taped("Count"),
            (std::vector<std::string>{line(b, 0, true, false), line(b, b + 2, false, false),
                                      line(b + 2, b + 4, false, false), line(b + 4, b + 6, false, false),
                                      line(b + 6, b + 7, false, true), line(b + 7, b + 7, false, true),
                                      line(b + 7, b + 7, false, true)}));
  EXPECT_EQ(screens.Taped("ChangeState"), (std::vector<std::string>{"ChangeState 1"}));
  EXPECT_FALSE(BattleScreensRig::IsOpen(EnumUIForm::UISettlementForm));
}

TEST_F(SettlementForm, EventBattlesGrantGemsOnOpenAndPotionsOnHome) {
  for (LevelType type : {LevelType::Dungeon, LevelType::Boss}) {
    // Balances are read afresh for each type, because the first pass has already raised them.
    const int gems = screens.user().gem;
    const int potions = screens.user().redBottleNum;
    auto* form = OpenSettlement(false, type, 1, 4, 0, 30, 12);
    // The two event types differ only in the sign before the amounts, "+" for a dungeon and "x"
    // for a boss. The grants are the same, and they are made although the battle was lost.
    const char* sign = type == LevelType::Dungeon ? "+" : "x";
    EXPECT_EQ(TextOf("gem_num"), std::string(sign) + "30");
    EXPECT_EQ(TextOf("red_bottle_num"), std::string(sign) + "12");
    EXPECT_EQ(screens.user().gem, gems + 30) << "gems at once";
    EXPECT_EQ(screens.user().redBottleNum, potions) << "potions only after Home";
    ASSERT_TRUE(screens.Click(form->homeButton()));
    screens.RunFrames(2);
    EXPECT_EQ(screens.user().redBottleNum, potions + 12);
    // Gems were granted on opening, so Home may add only the potions.
    EXPECT_EQ(screens.user().gem, gems + 30) << "gems are never granted twice";
    EXPECT_EQ(screens.rig.player().LastBattleType, type);
  }
}

TEST_F(SettlementForm, TheDoubleWithATicketDoublesTheCoinsIn64Bits) {
  screens.user().ticketSkipAd = 1;
  const BIorF before = screens.user().coinNum;
  auto* form = OpenSettlement(true, LevelType::MainLine, 1, 30, 2'000'000'000, 5, 5);
  ASSERT_TRUE(screens.Click(form->adButton()));
  screens.RunFrames(2);
  EXPECT_EQ(screens.user().ticketSkipAd, 0);
  // The difference is compared as a big integer, which is exact, where the float side would round.
  // 2000000000 doubled is 4000000000, too large for an int.
  EXPECT_EQ((screens.user().coinNum.bi - before.bi), Platform::BigInteger(4'000'000'000LL));
  EXPECT_EQ(screens.Taped("AdWatched").size(), 1u);
  EXPECT_EQ(screens.Taped("Pass"), (std::vector<std::string>{"Pass 4 1"}));
  EXPECT_EQ(screens.Taped("ChangeState"), (std::vector<std::string>{"ChangeState 1"}));
}

TEST_F(SettlementForm, TheDoubleDoublesPotionsNeverGemsAndSaturates) {
  // Three tickets are enough for both taps on the ad button in this test.
  screens.user().ticketSkipAd = 3;
  const int gems = screens.user().gem;
  auto* form = OpenSettlement(true, LevelType::Dungeon, 1, 10, 0, 20, 9);
  ASSERT_TRUE(screens.Click(form->adButton()));
  screens.RunFrames(2);
  // The 9 potions are doubled to 18, while the 20 gems were already granted on opening and stay at
  // 20.
  EXPECT_EQ(screens.user().redBottleNum, 18);
  EXPECT_EQ(screens.user().gem, gems + 20);

  // Starting from zero, the final count is the grant alone. Twice the int maximum is 4294967294,
  // which must be cut to 2147483647 and not wrap to a negative number.
  screens.user().redBottleNum = 0;
  form = OpenSettlement(true, LevelType::Boss, 1, 7, 0, 0, std::numeric_limits<int>::max());
  ASSERT_TRUE(screens.Click(form->adButton()));
  screens.RunFrames(2);
  EXPECT_EQ(screens.user().redBottleNum, std::numeric_limits<int>::max());
}

TEST_F(SettlementForm, AVideoNotEarnedGrantsNothingAndALateAnswerNeverGrantsTwice) {
  auto& library = Platform::PublisherLibraryStandIn::Instance();
  library.SetRewardedOutcome("rv_settlement_double_coin", Platform::PublisherLibraryStandIn::RewardedOutcome::CloseOnly);
  const BIorF before = screens.user().coinNum;
  auto* form = OpenSettlement(false, LevelType::MainLine, 1, 3, 50, 0, 0);
  ASSERT_TRUE(screens.Click(form->adButton()));
  // The video closes without a reward within these frames. The form has to stay open with no coins
  // granted, so that both buttons can still be used below.
  screens.RunFrames(30);
  EXPECT_TRUE(BattleScreensRig::IsOpen(EnumUIForm::UISettlementForm));
  EXPECT_FLOAT_EQ((screens.user().coinNum - before).f, 0);

  // A video that is still playing when Home is tapped: Home grants, the late reward does not.
  library.SetRewardedOutcome("rv_settlement_double_coin", Platform::PublisherLibraryStandIn::RewardedOutcome::RewardThenClose);
  // The answer now takes 20 frames, so the tap on Home comes first. The 60 frames below run well
  // past the moment the reward arrives.
  library.SetFrameDelay(20);
  ASSERT_TRUE(screens.Click(form->adButton()));
  ASSERT_TRUE(screens.Click(form->homeButton()));
  screens.RunFrames(60);
  // Exactly 50 coins: 100 would mean that the video had doubled them, and 150 that both answers
  // had paid.
  EXPECT_FLOAT_EQ((screens.user().coinNum - before).f, 50);
  EXPECT_TRUE(screens.Taped("AdWatched").empty());
  library.Reset();
}

TEST_F(SettlementForm, TheFirstFiveDefeatsAreLoggedByTheirNumber) {
  // Opening a lost settlement raises this counter, so starting at 0 makes the first defeat number
  // 1, with its label at index i - 1.
  screens.user().battleFailCount = 0;
  const char* labels[] = {"1st", "2nd", "3rd", "4th", "5th"};
  for (int i = 1; i <= 6; ++i) {
    // Lines from the previous defeat are removed, so each check sees only what this opening
    // logged.
    screens.rig.game().log().ClearLines();
    auto* form = OpenSettlement(false, LevelType::MainLine, 1, i, 1, 0, 0);
    auto& log = screens.rig.game().log();
    if (i <= 5)
      EXPECT_TRUE(log.Contains(LogLevel::Info, fmt::format("levelData:NewMainLine{}, episode:1, level:{}", labels[i - 1], i)))
          << i;
    else
      EXPECT_FALSE(log.Contains(LogLevel::Info, "LogMaxMainLineLevelDesign"));
    ASSERT_TRUE(screens.Click(form->homeButton()));
    screens.RunFrames(2);
  }
  // The sixth defeat is still counted even though the numbered log entries end with the fifth.
  EXPECT_EQ(screens.user().battleFailCount, 6);
}

TEST(CounterFlyStep, IsTheAmountOverSixRoundedUp) {
  // Rounding up ensures that six landings cover the amount: 13 gives 3, and 6 x 3 = 18 reaches it,
  // while rounding down to 2 would stop at 12. Zero gives a step of 0, and the last case shows
  // that amounts beyond 32 bits keep their exact value.
  const std::pair<long long, long long> cases[] = {{7, 2}, {6, 1}, {1, 1}, {0, 0}, {12, 2}, {13, 3},
                                                   {9'000'000'000'000LL, 1'500'000'000'000LL}};
  for (const auto& [amount, step] : cases)
    EXPECT_EQ(CounterFly::Step(Platform::BigInteger(amount)), Platform::BigInteger(step)) << amount;
}

}  // namespace
}  // namespace Corvel
