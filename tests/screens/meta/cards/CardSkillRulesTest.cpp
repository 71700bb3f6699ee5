// The rules behind the card-skill screens, on small card tables: rarity rolls and draws with an
// injected random source (a rarity without cards, a table without drawable cards), slot prices
// and purchases up to the last slot, copies per level, the effect text and popup heights, the
// grid of the draw result and the steps of the gem fly.
#include <gtest/gtest.h>

#include <deque>
#include <fmt/format.h>

#include "data/modules/DataCard.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "screens/meta/cards/CardSkillGacha.h"
#include "screens/meta/cards/CardSkillGemFly.h"
#include "screens/meta/cards/CardSkillProgress.h"
#include "screens/meta/cards/CardSkillSlotRules.h"
#include "screens/meta/cards/UIBlindboxCardSkillForm.h"
#include "tests/data/modules/DataModuleTestRig.h"

namespace Corvel {
namespace {

using Data::CardSkillSlot;
using Data::Quality;
using Data::SkillSlotState;
using Platform::LogLevel;

// A Card row: id, rarity and highest level; the effect is 1 + 0.25 per level.
std::string CardRow(int id, int rarity, int maxLevel = 5) {
  // The id fills several columns through the repeated {0}, so the names and keys of a row differ
  // from card to card. Each row ends in a newline, which lets tests join rows with a plain +.
  return fmt::format("\t{0}\t\tCard{0}\tCard_{0}_Title\tskill_{0}\tCard_{0}_Description\t{1}\t0\t0_0\t-1\t1\t0.25\t2\t0\t0\t{2}\t0\t0\t2\n",
                     id, rarity, maxLevel);
}

// A card module over the rows given, with copies per level 1, 2, 3, 5 (levels 1 to 4 only).
class CardTable {
 public:
  // The order matters: both tables are written before the module is loaded, and the pointer is
  // fetched only after the load. Tests that need other copy counts can pass their own level rows.
  explicit CardTable(const std::string& cardRows, const std::string& levelRows = "\t1\t1\n\t2\t2\n\t3\t3\n\t4\t5\n") {
    rig.WriteTable("Card", cardRows);
    rig.WriteTable("CardLevel", levelRows);
    rig.UseData({"Corvel.Data.DataCard"});
    rig.PreloadAndLoad();
    cards = rig.data->GetData<Data::DataCard>();
  }
  Data::Testing::DataModuleTestRig rig;
  // A plain pointer got from the rig, so it is to be used only while this table lives.
  Data::DataCard* cards = nullptr;
};

// Hands out the values given, in order; the range asked for is recorded.
struct ScriptedRandom {
  std::deque<int> values;
  std::vector<std::pair<int, int>> ranges{};
  // The returned function captures this, so the ScriptedRandom must outlive the gacha it is given
  // to and must stay where it is.
  CardSkillGacha::RandomInt Source() {
    return [this](int min, int max) {
      ranges.emplace_back(min, max);
      // Values are handed out unchecked, even outside the range asked for, which lets a test feed
      // in a roll of 100 or a bad index. Once the script runs out, the lower bound is returned.
      const int value = values.empty() ? min : values.front();
      if (!values.empty()) values.pop_front();
      return value;
    };
  }
};

// Rarity rolls -----------------------------------------------------------------------------------

struct RollCase {
  int roll;
  // Empty when the roll belongs to no rarity; the test then expects one logged error.
  std::optional<Quality> rarity;
};

class RarityOfRoll : public ::testing::TestWithParam<RollCase> {};

// The cases sit on both edges of each band: 1 to 79 is common, 80 to 94 rare, 95 to 99 epic. A
// roll of 100 lies past the last band. The capture is created before the call so that it sees the
// error.
TEST_P(RarityOfRoll, FollowsTheThresholds) {
  Platform::LogCapture log;
  EXPECT_EQ(CardSkillGacha::RarityOfRoll(GetParam().roll), GetParam().rarity);
  EXPECT_EQ(log.Count(LogLevel::Error), GetParam().rarity ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(CardSkillGacha, RarityOfRoll,
                         ::testing::Values(RollCase{1, Quality::Common}, RollCase{79, Quality::Common},
                                           RollCase{80, Quality::Rare}, RollCase{94, Quality::Rare},
                                           RollCase{95, Quality::Epic}, RollCase{99, Quality::Epic},
                                           RollCase{100, std::nullopt}));

// Draws ------------------------------------------------------------------------------------------

TEST(CardSkillGacha, PicksTheRolledRarityThenACardOfItInTableOrder) {
  CardTable table(CardRow(1, 0) + CardRow(2, 1) + CardRow(3, 0) + CardRow(4, 2) + CardRow(5, 4) + CardRow(6, 1));
  // The values are read in pairs, a rarity roll and then an index into the cards of that rarity.
  // 50 is common and index 1 of {1, 3} gives card 3; 85 is rare and index 0 of {2, 6} gives card
  // 2; 99 is epic and gives card 4; 94 is rare and index 1 gives card 6.
  ScriptedRandom random{{50, 1, 85, 0, 99, 0, 94, 1}};
  CardSkillGacha gacha(*table.cards, random.Source());
  EXPECT_EQ(gacha.CardsOf(Quality::Common), (std::vector<int>{1, 3}));
  EXPECT_EQ(gacha.CardsOf(Quality::Rare), (std::vector<int>{2, 6}));
  EXPECT_EQ(gacha.CardsOf(Quality::Legendary), std::vector<int>{}) << "legendary cards are never drawn";
  EXPECT_EQ(gacha.Draw(4), (std::vector<int>{3, 2, 4, 6}));
  // The upper bound is exclusive: two cards ask for {0, 2} and the single epic card for {0, 1}. By
  // the same reading {1, 100} yields 1 to 99, which the three bands cover completely.
  const std::vector<std::pair<int, int>> ranges{{1, 100}, {0, 2}, {1, 100}, {0, 2}, {1, 100}, {0, 1}, {1, 100}, {0, 2}};
  EXPECT_EQ(random.ranges, ranges);
}

TEST(CardSkillGacha, TheSeededSourceDrawsTheSameCardsForTheSameSeed) {
  CardTable table(CardRow(1, 0) + CardRow(2, 1) + CardRow(3, 2));
  auto drawWithSeed = [&](std::uint32_t seed) {
    // The random source is a shared instance, so it is seeded again right before each run. Without
    // that the second run would carry on in the sequence where the first one stopped.
    Platform::Random::Instance().Seed(seed);
    return CardSkillGacha(*table.cards).Draw(10);
  };
  const std::vector<int> first = drawWithSeed(7);
  EXPECT_EQ(first.size(), 10u);
  EXPECT_EQ(drawWithSeed(7), first);
}

TEST(CardSkillGacha, ARarityWithoutCardsRollsAgainAmongTheOthersByTheirShare) {
  // No rare card: a rare roll is logged and rolls again over common (79) and epic (5).
  CardTable table(CardRow(1, 0) + CardRow(2, 0) + CardRow(3, 2));
  struct Case {
    int reroll;
    int card;
  };
  // The second roll counts from 0, unlike the first: 0 to 78 falls to common and 79 to 83 to epic,
  // so the cases test both ends of each share. The final 0 in the script picks the first card of
  // the rarity, card 1 or card 3.
  for (const Case& c : {Case{0, 1}, Case{78, 1}, Case{79, 3}, Case{83, 3}}) {
    Platform::LogCapture log;
    ScriptedRandom random{{85, c.reroll, 0}};
    EXPECT_EQ(CardSkillGacha(*table.cards, random.Source()).Draw(1), std::vector<int>{c.card}) << c.reroll;
    ASSERT_EQ(random.ranges.size(), 3u);
    // 84 is 79 + 5, the shares of the two rarities that have cards, again as an exclusive bound.
    EXPECT_EQ(random.ranges[1], (std::pair<int, int>{0, 84}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
  }
}

TEST(CardSkillGacha, ATableWithoutDrawableCardsDrawsNothing) {
  CardTable table(CardRow(20, 4));
  Platform::LogCapture log;
  ScriptedRandom random;
  CardSkillGacha gacha(*table.cards, random.Source());
  EXPECT_FALSE(gacha.HasDrawableCard());
  EXPECT_TRUE(gacha.Draw(10).empty());
  EXPECT_TRUE(random.ranges.empty()) << "nothing is rolled";
  // One error for ten draws asked for: an empty pool is reported once per call, not once per draw.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(CardSkillGacha, ARollOfAHundredDropsTheDrawAndABadIndexIsKeptInRange) {
  CardTable table(CardRow(1, 0) + CardRow(2, 0));
  Platform::LogCapture log;
  // The 100 logs an error and ends the first draw without asking for an index, so the result is
  // shorter than the count requested. The 5 is then a common roll, and 9 is no valid index for two
  // cards: it logs the second error and gives the first card, not the last.
  ScriptedRandom random{{100, 5, 9}};
  EXPECT_EQ(CardSkillGacha(*table.cards, random.Source()).Draw(2), std::vector<int>{1});
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// Slots ------------------------------------------------------------------------------------------

TEST(CardSkillSlotRules, PriceDoublesWithEverySlot) {
  // The price is 50 times 2 to the power of (slots - 2), so 5 slots give 50 * 8 = 400. At 60 slots
  // that no longer fits an int, and the result stays at the largest int.
  const std::pair<int, int> prices[] = {{2, 50},      {3, 100},     {4, 200},      {5, 400},
                                        {10, 12800},  {12, 51200},  {16, 819200},  {17, 1638400}};
  for (const auto& [slots, price] : prices) EXPECT_EQ(CardSkillSlotRules::SlotPrice(slots), price) << slots;
  EXPECT_EQ(CardSkillSlotRules::SlotPrice(60), std::numeric_limits<int>::max()) << "no overflow";
}

TEST(CardSkillSlotRules, BuyingUpToTheLastSlotLeavesEverySlotUsable) {
  // The starting state has one free slot followed by a locked one. Until the limit is reached, the
  // last slot is the locked one and the slots before it are usable.
  std::vector<CardSkillSlot> slots{{SkillSlotState::Free, Data::EnumCard::None},
                                   {SkillSlotState::Lock, Data::EnumCard::None}};
  EXPECT_EQ(CardSkillSlotRules::UsableSlotCount(slots), 1);
  // Each purchase frees the last slot and appends a new locked one, so 15 purchases grow the list
  // from 2 to 17, with 16 usable.
  for (int bought = 1; bought <= 15; ++bought) {
    ASSERT_TRUE(CardSkillSlotRules::UnlockLastSlot(slots));
    EXPECT_EQ(slots.size(), static_cast<std::size_t>(2 + bought));
    EXPECT_EQ(slots.back().skillSlotState, SkillSlotState::Lock);
    EXPECT_EQ(CardSkillSlotRules::UsableSlotCount(slots), 1 + bought);
  }
  ASSERT_EQ(slots.size(), 17u);
  // The 17th slot: nothing is appended, and it can hold a card.
  ASSERT_TRUE(CardSkillSlotRules::UnlockLastSlot(slots));
  EXPECT_EQ(slots.size(), 17u);
  EXPECT_EQ(slots.back().skillSlotState, SkillSlotState::Free);
  EXPECT_EQ(CardSkillSlotRules::UsableSlotCount(slots), 17);
  EXPECT_FALSE(CardSkillSlotRules::UnlockLastSlot(slots)) << "nothing is left to buy";
  slots[3] = {SkillSlotState::Equipped, Data::EnumCard::Power};
  EXPECT_EQ(CardSkillSlotRules::UsableSlotCount(slots), 17) << "equipped slots are usable";
}

// Copies and texts -------------------------------------------------------------------------------

TEST(CardSkillProgress, CopiesForTheNextLevelStopAtTheTopLevelWithoutLookingPastIt) {
  // Card 1 tops out at 5, but the CardLevel table only goes to 4.
  CardTable table(CardRow(1, 0, 5) + CardRow(2, 0, 4));
  const Data::CardData& five = *table.cards->GetCardData(1);
  const Data::CardData& four = *table.cards->GetCardData(2);
  Platform::LogCapture log;
  // The copies come from the row of the level being reached: level 1 reads row 2 and needs 2,
  // level 3 reads row 4 and needs 5.
  EXPECT_EQ(CardSkillProgress::CopiesForNextLevel(*table.cards, four, 1), 2);
  EXPECT_EQ(CardSkillProgress::CopiesForNextLevel(*table.cards, four, 3), 5);
  EXPECT_EQ(CardSkillProgress::CopiesForNextLevel(*table.cards, four, 4), std::nullopt);
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << "level 5 is never looked up for a card that ends at 4";
  // Here level 5 is allowed by the card, so row 5 is looked up and found missing. The caller gets
  // the same empty result as at the top level; only the log tells the two apart.
  EXPECT_EQ(CardSkillProgress::CopiesForNextLevel(*table.cards, five, 4), std::nullopt);
  EXPECT_EQ(log.Count(LogLevel::Error), 1) << "a missing CardLevel row is reported";

  // Having exactly the number needed is enough. At the top level no number of copies helps, as the
  // 99 below shows.
  EXPECT_TRUE(CardSkillProgress::CanUpgrade(*table.cards, four, 1, 2));
  EXPECT_FALSE(CardSkillProgress::CanUpgrade(*table.cards, four, 1, 1));
  EXPECT_FALSE(CardSkillProgress::CanUpgrade(*table.cards, four, 4, 99));
}

TEST(CardSkillProgress, TheDescriptionShowsTheValueInGreen) {
  // Whole values are shown without decimals, others with two, so 0.5 becomes 0.50.
  const std::pair<float, const char*> values[] = {{1.15f, "1.15"}, {3.0f, "3"}, {300.0f, "300"}, {0.5f, "0.50"}};
  for (const auto& [value, shown] : values) EXPECT_EQ(CardSkillProgress::EffectValueText(value), shown) << value;
  // Every (v) is replaced, not just the first, and the plus sign before the second stays outside
  // the colour tags.
  EXPECT_EQ(CardSkillProgress::DescriptionWithValue("Attack x(v), range +(v).", 1.25f),
            "Attack x<color=#32ff00>1.25</color>, range +<color=#32ff00>1.25</color>.");
  EXPECT_EQ(CardSkillProgress::DescriptionWithValue("No value.", 2), "No value.");
}

TEST(CardSkillProgress, PopupHeightFollowsTheLengthOfTheText) {
  // The pairs sit on the edges of the steps: up to 54 characters gives 716, 55 to 89 gives 750,
  // and 90 gives 845.
  const std::pair<int, float> heights[] = {{54, 716}, {55, 750}, {89, 750}, {90, 845}};
  for (const auto& [length, height] : heights)
    EXPECT_EQ(CardSkillProgress::PopupHeightFor(std::string(static_cast<std::size_t>(length), 'a')), height) << length;
  // Characters, not bytes: 54 Chinese characters are a short text.
  std::string chinese;
  // The character takes three bytes in UTF-8, so the text has 162 bytes. Counted in bytes it would
  // land in the tallest step.
  for (int i = 0; i < 54; ++i) chinese += "力";
  EXPECT_EQ(CardSkillProgress::PopupHeightFor(chinese), 716);
}

// Draw result grid -------------------------------------------------------------------------------

TEST(UIBlindboxCardSkillForm, RowsOfFourAreEachCentredAndTheRowsTooAroundTheCentre) {
  using Platform::Vector3;
  const Vector3 centre{10, 20, 0};
  EXPECT_EQ(UIBlindboxCardSkillForm::GridPositions(1, 4, 140, 140, centre), std::vector<Vector3>{centre});
  const std::vector<Vector3> eight = UIBlindboxCardSkillForm::GridPositions(8, 4, 140, 140, centre);
  ASSERT_EQ(eight.size(), 8u);
  // Four columns 140 apart span 420, so a full row starts 210 left of the centre. Two rows lie 70
  // above and below y = 20, at 90 and -50, and the first row is the upper one.
  EXPECT_EQ(eight[0], Vector3(10 - 210, 90, 0));
  EXPECT_EQ(eight[3], Vector3(10 + 210, 90, 0));
  EXPECT_EQ(eight[4], Vector3(10 - 210, -50, 0));
  const std::vector<Vector3> ten = UIBlindboxCardSkillForm::GridPositions(10, 4, 140, 140, centre);
  ASSERT_EQ(ten.size(), 10u);
  // With three rows the middle one lies on the centre's y and the others 140 away, at 160 and
  // -120. The last row holds two cards, so it starts only 70 left of the centre.
  EXPECT_EQ(ten[0], Vector3(10 - 210, 160, 0));
  EXPECT_EQ(ten[4].y, 20);
  EXPECT_EQ(ten[8], Vector3(10 - 70, -120, 0)) << "the last two are centred";
  EXPECT_EQ(ten[9], Vector3(10 + 70, -120, 0));
  EXPECT_TRUE(UIBlindboxCardSkillForm::GridPositions(0, 4, 140, 140, centre).empty());
}

// Gem fly ----------------------------------------------------------------------------------------

TEST(CardSkillGemFly, SixLandingsCountFromTheOldBalanceToTheNewOne) {
  // The old balance is 100 - 40 = 60. Each landing adds 40 / 6 rounded up, which is 7, and the
  // last one is cut to 5 so that the count ends exactly on 100.
  const std::vector<CardSkillGemFly::Step> steps = CardSkillGemFly::Steps(40, 6, 100);
  const std::vector<std::pair<std::int64_t, std::int64_t>> expected{{60, 67}, {67, 74}, {74, 81},
                                                                    {81, 88}, {88, 95}, {95, 100}};
  ASSERT_EQ(steps.size(), expected.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].from, expected[i].first) << i;
    EXPECT_EQ(steps[i].to, expected[i].second) << i;
    EXPECT_EQ(steps[i].isLast, i + 1 == steps.size()) << i;
  }
  // A small amount reaches the balance early and stays there.
  const std::vector<CardSkillGemFly::Step> small = CardSkillGemFly::Steps(3, 6, 10);
  // 3 / 6 rounds up to 1, so the count goes 7, 8, 9, 10 and the third landing already reaches the
  // balance. isLast therefore marks the step that arrives there, which need not be the final entry
  // of the list.
  EXPECT_TRUE(small[2].isLast);
  EXPECT_EQ(small[2].to, 10);
  EXPECT_EQ(small[5].from, 10);
}

}  // namespace
}  // namespace Corvel
