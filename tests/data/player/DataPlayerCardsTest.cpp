/*
 * Checks the player's card collection, card slots, feature unlocks and tutorial log against small
 * tables and a record that the tests edit directly. A rig supplies the player and its record; each
 * test changes the record, calls the player, then compares the record or the captured log. Two
 * helpers turn the collection and the slots into one line of text, so a single comparison also
 * catches unwanted changes to other entries. Captures are opened after the setup, so the counted
 * errors belong to the calls under test.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "tests/data/player/ProgressTestRig.h"
#include "tests/support/PrintCaseName.h"

namespace Corvel::Data {
namespace {

using ::Corvel::Testing::PrintTo;

using Platform::LogCapture;
using Platform::LogLevel;
using Testing::ProgressTestRig;
using Testing::Rows;
using Testing::Tables;
using Card = ValueTuple<bool, int, int>;

// Renders each card as id:(state,level,copies) in the container's own order. Item1 is true while
// the card is locked, so {false, 3, 2} under id 1 becomes "1:(open,3,2)".
std::string Collection(const UserData& d) {
  std::string text;
  for (const auto& [id, c] : d.CollectedCardSkills)
    text += fmt::format("{0}{1}:({2},{3},{4})", text.empty() ? "" : " ", id, c.Item1 ? "locked" : "open", c.Item2,
                        c.Item3);
  return text;
}

// Renders each slot as state:card number, for example "Equipped:3 Free:0 Lock:0", where 0 is the
// number of EnumCard::None.
std::string Slots(const UserData& d) {
  // Indexed by the number of SkillSlotState, so the order must follow that enum, and a new state
  // needs an entry here.
  static const char* const states[] = {"?", "Lock", "Free", "Equipped"};
  std::string text;
  for (const CardSkillSlot& slot : d.cardSkillSlots)
    text += fmt::format("{0}{1}:{2}", text.empty() ? "" : " ", states[static_cast<int>(slot.skillSlotState)],
                        static_cast<int>(slot.equippedSkill));
  return text;
}

// Fixture cards: 1 (max level 10) and 17 (max level 5); CardLevel rows 1..3 need 0, 2, 4 copies.

TEST(CardCollectionTest, LoadAddsTableCardsTheStoredRecordLacksAsLocked) {
  {
    ProgressTestRig fresh;
    EXPECT_EQ(Collection(fresh.record()), "1:(locked,1,0) 17:(locked,1,0)");
  }
  // Card 1 is stored as open, level 3, with 2 copies and must survive loading unchanged. Only card
  // 17, absent from the stored record, is added as locked at level 1 with no copies.
  UserData stored;
  stored.CollectedCardSkills[1] = {false, 3, 2};
  ProgressTestRig rig(Testing::ContentTables(), &stored);
  EXPECT_EQ(Collection(rig.record()), "1:(open,3,2) 17:(locked,1,0)");
}

// UnlockCardSkill returns true only for the draw that opens the card. A later draw returns false
// although it succeeds and raises the copies from 1 to 2; the level stays 1 throughout.
TEST(CardCollectionTest, FirstDrawUnlocksAndMarksDetailUnseenLaterDrawsAddCopies) {
  ProgressTestRig rig;
  LogCapture log;
  EXPECT_TRUE(rig.player->UnlockCardSkill(17));
  EXPECT_EQ(Collection(rig.record()), "1:(locked,1,0) 17:(open,1,1)");
  // The entry must exist and be false. Checking contains() first tells "not yet seen" apart from
  // "no entry".
  ASSERT_TRUE(rig.record().hasLookedCardDetail.contains(17));
  EXPECT_FALSE(rig.record().hasLookedCardDetail.at(17));

  rig.record().hasLookedCardDetail[17] = true;  // the detail popup was opened
  EXPECT_FALSE(rig.player->UnlockCardSkill(17));
  EXPECT_EQ(Collection(rig.record()), "1:(locked,1,0) 17:(open,1,2)");
  // A repeated draw must not reset the flag, or the card would count as unseen again.
  EXPECT_TRUE(rig.record().hasLookedCardDetail.at(17));
  EXPECT_EQ(rig.player->UnlockCardSkillNum(), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(CardCollectionTest, DrawOfCardOutsideTheCollectionIsRefused) {
  ProgressTestRig rig;
  LogCapture log;
  // False here means refusal, the same value a repeated draw gives; only the logged error tells
  // them apart.
  EXPECT_FALSE(rig.player->UnlockCardSkill(99));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "错误的卡片数据 99"));
  EXPECT_EQ(Collection(rig.record()), "1:(locked,1,0) 17:(locked,1,0)");
  EXPECT_TRUE(rig.record().hasLookedCardDetail.empty());
}

// One collection with its expected answer. Cards are given as id and triple, in the order in which
// they are put into the record.
struct UpgradableCase {
  const char* name;
  std::vector<std::pair<int, Card>> collection;
  bool upgradable;
  // Null means that the run must log no error at all.
  const char* error = nullptr;
};

class CardUpgradableTest : public ::testing::TestWithParam<UpgradableCase> {};

// A card at level L can be upgraded when L is below the card's maximum and its copies reach the
// number in CardLevel row L + 1. One such card is enough.
TEST_P(CardUpgradableTest, NeedsTheNextLevelsCopiesBelowMaxLevel) {
  const UpgradableCase& c = GetParam();
  ProgressTestRig rig;
  // Loading has already added cards 1 and 17, so the record is emptied to leave just the cards of
  // the case.
  rig.record().CollectedCardSkills.clear();
  for (const auto& [id, card] : c.collection) rig.record().CollectedCardSkills[id] = card;
  LogCapture log;
  EXPECT_EQ(rig.player->IsHaveCanUpgradeCardSkill(), c.upgradable);
  // The red point on the main form must agree with the direct query, since both report the same
  // condition.
  EXPECT_EQ(rig.player->CheckRedPoint(RedPointTypeEnum::MainFormCardSkill), c.upgradable);
  if (c.error != nullptr)
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << "missing error: " << c.error;
  else
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Level 1 with 2 copies meets row 2, while level 2 with 3 copies misses the 4 of row 3. Being
// locked makes no difference, and at the maximum level 100 copies do not help. Missing rows are
// logged and skipped without ending the search: card 5 has no row, yet card 17 behind it still
// makes the answer true.
const UpgradableCase UpgradableCases[] = {
    {"NewPlayer", {{1, {true, 1, 0}}, {17, {true, 1, 0}}}, false},
    {"EnoughCopiesForLevel2", {{1, {false, 1, 2}}}, true},
    {"OneCopyShort", {{1, {false, 2, 3}}}, false},
    {"LockedCardCountsToo", {{17, {true, 2, 4}}}, true},
    {"AtMaxLevelWhateverTheCopies", {{17, {false, 5, 100}}}, false},
    {"NextLevelWithoutRowIsSkipped", {{1, {false, 3, 100}}}, false, "card level 4 has no CardLevel row"},
    {"CardWithoutRowIsSkipped", {{5, {false, 1, 100}}, {17, {false, 1, 2}}}, true, "collected card 5 has no Card row"},
};

// Uses the case name as the test's suffix. GoogleTest needs these names to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(PlayerCards, CardUpgradableTest, ::testing::ValuesIn(UpgradableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Starts every test with one equipped, one free and one locked slot. GoogleTest builds a new
// fixture object for each test, so slot changes do not carry over.
class CardSlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.record().cardSkillSlots = {CardSkillSlot(SkillSlotState::Equipped, EnumCard::Health),
                                   CardSkillSlot(SkillSlotState::Free, EnumCard::None),
                                   CardSkillSlot(SkillSlotState::Lock, EnumCard::None)};
  }
  ProgressTestRig rig;
};

// Range, card 5, goes into slot 1, the only free one. The next card is refused although slot 2 is
// empty, because a locked slot does not count as free.
TEST_F(CardSlotTest, EquipFillsTheFirstFreeSlotAndRefusesWhenNoneIsFree) {
  LogCapture log;
  rig.player->EquipCardSkill(EnumCard::Range);
  EXPECT_EQ(Slots(rig.record()), "Equipped:3 Equipped:5 Lock:0");
  EXPECT_EQ(rig.player->EquippedCardSkillNum(), 2);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  rig.player->EquipCardSkill(EnumCard::Coin);
  // The expected message says that the skill slots are full and the skill cannot be equipped.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "技能槽已满！！！ 不可装备技能"));
  EXPECT_EQ(Slots(rig.record()), "Equipped:3 Equipped:5 Lock:0");
}

TEST_F(CardSlotTest, RemoveFreesTheFirstSlotHoldingTheCard) {
  rig.player->RemoveCardSkill(EnumCard::Coin);  // not equipped: nothing happens
  EXPECT_EQ(Slots(rig.record()), "Equipped:3 Free:0 Lock:0");
  EXPECT_TRUE(rig.player->CheckCardSkillEquipped(EnumCard::Health));
  // Removal resets both the state and the card number, so the slot reads Free:0 and not Free:3.
  rig.player->RemoveCardSkill(EnumCard::Health);
  EXPECT_EQ(Slots(rig.record()), "Free:0 Free:0 Lock:0");
  EXPECT_FALSE(rig.player->CheckCardSkillEquipped(EnumCard::Health));
  EXPECT_EQ(rig.player->EquippedCardSkillNum(), 0);
}

TEST_F(CardSlotTest, UnlockOnlyOpensALockedSlot) {
  LogCapture log;
  // Slot 0 is equipped and slot 1 already free. Unlocking either is silently ignored; turning slot
  // 0 into a free one would lose its card.
  rig.player->UnlockSkillSlot(0);
  rig.player->UnlockSkillSlot(1);
  EXPECT_EQ(Slots(rig.record()), "Equipped:3 Free:0 Lock:0");
  rig.player->UnlockSkillSlot(2);
  EXPECT_EQ(Slots(rig.record()), "Equipped:3 Free:0 Free:0");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(CardSlotTest, SlotIndexOutsideTheListIsLoggedAndChangesNothing) {
  LogCapture log;
  // With three slots the valid indexes are 0 to 2, so 3 is the first one past the end. This call,
  // -1 and the read of slot 7 give the three errors counted below.
  rig.player->UnlockSkillSlot(3);
  rig.player->UnlockSkillSlot(-1);
  EXPECT_EQ(rig.player->GetSkillDataInSlot(7), nullptr);
  EXPECT_EQ(Slots(rig.record()), "Equipped:3 Free:0 Lock:0");
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "UnlockSkillSlot: slot 3 is outside the 3 slots."));
}

TEST_F(CardSlotTest, SkillDataComesOnlyFromEquippedSlotsWithACardRow) {
  rig.record().cardSkillSlots[1] = CardSkillSlot(SkillSlotState::Equipped, EnumCard::DeathRay);
  // A locked slot that still names a card. The lookup must go by the state, so it returns null,
  // and without an error because a locked slot is a normal condition.
  rig.record().cardSkillSlots[2] = CardSkillSlot(SkillSlotState::Lock, EnumCard::Power);
  LogCapture log;
  const CardData* deathRay = rig.player->GetSkillDataInSlot(1);
  ASSERT_NE(deathRay, nullptr);
  EXPECT_EQ(deathRay->Id(), 17);
  EXPECT_EQ(rig.player->GetSkillDataInSlot(2), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  EXPECT_EQ(rig.player->GetSkillDataInSlot(0), nullptr);  // card 3 has no Card row
  EXPECT_TRUE(log.Contains(LogLevel::Error, "card 3 of slot 0 has no Card row"));
}

// Function rows: 1 battles >= 3; 2 highest episode >= 2; 3 an unknown check type.
Tables FunctionTables() {
  // After the feature name come the check type, the value to reach, the reward type and the reward
  // amount.
  return Testing::ContentTablesWith({{"Function", Rows({{"", "1", "", "Upgrade_Unlock", "1", "3", "1000", "500"},
                                                        {"", "2", "", "Card_Unlock", "2", "2", "1001", "50"},
                                                        {"", "3", "", "Dungeon_Unlock", "3", "0", "0", "0"}})}});
}

// Battles and episode are both set in each case, so that the measure the row does not use can be
// given a misleading value.
struct FunctionCase {
  const char* name;
  EnumFunction function;
  int battles;
  int episode;
  bool unlocked;
  const char* error = nullptr;
};

class FeatureUnlockTest : public ::testing::TestWithParam<FunctionCase> {};

// The row's check type picks the measure, and reaching the value is enough: 3 battles satisfy a
// value of 3. Two battles fail even with episode 9, so the other measure does not count.
TEST_P(FeatureUnlockTest, ComparesTheRowsMeasureWithItsValue) {
  const FunctionCase& c = GetParam();
  ProgressTestRig rig(FunctionTables());
  rig.record().battleCountNum = c.battles;
  rig.record().currentHighestEpisode = c.episode;
  LogCapture log;
  EXPECT_EQ(rig.player->CheckFunctionUnlocked(c.function), c.unlocked);
  if (c.error != nullptr)
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << "missing error: " << c.error;
  else
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// An unknown check type stays locked without an error, even though its value is 0 and both
// measures are 9. A feature without a row is locked too, but is logged.
const FunctionCase FunctionCases[] = {
    {"BattlesBelow", EnumFunction::Upgrade_Unlock, 2, 9, false},
    {"BattlesReached", EnumFunction::Upgrade_Unlock, 3, 1, true},
    {"EpisodeBelow", EnumFunction::Card_Unlock, 9, 1, false},
    {"EpisodeReached", EnumFunction::Card_Unlock, 0, 2, true},
    {"UnknownCheckType", EnumFunction::Dungeon_Unlock, 9, 9, false},
    {"NoRow", EnumFunction::Pass, 9, 9, false, "feature 5 has no Function row"},
};

INSTANTIATE_TEST_SUITE_P(PlayerCards, FeatureUnlockTest, ::testing::ValuesIn(FunctionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TutorialLogTest, KeepsTheHighestStepUntilTheGroupIsFinished) {
  ProgressTestRig rig;
  DataPlayer& p = *rig.player;
  // A group with nothing logged reads as step 0.
  EXPECT_EQ(p.GetGuideLogId(5), 0);
  p.GuideLog(5, 12);
  // A lower step must not overwrite a higher one, so the log stays at 12.
  p.GuideLog(5, 9);
  EXPECT_EQ(p.GetGuideLogId(5), 12);
  p.GuideLog(6, 3);
  EXPECT_EQ(p.GetGuideLogId(6), 3);

  EXPECT_FALSE(p.GuideGroupIsFinish(5));
  p.AddGuideGroupFinish(5);
  // Finishing a group twice must leave a single entry in the list.
  p.AddGuideGroupFinish(5);
  EXPECT_TRUE(p.GuideGroupIsFinish(5));
  EXPECT_EQ(p.GuideFinishGroup, std::vector<int>{5});
  // Step 20 is higher than 12 but arrives after the group was finished, so it is ignored.
  p.GuideLog(5, 20);
  EXPECT_EQ(p.GetGuideLogId(5), 12);
}

TEST(TutorialLogTest, GuideShowsWhileItsStepIsNotDoneAndNeverForAnUnknownStep) {
  ProgressTestRig rig;
  LogCapture log;
  EXPECT_TRUE(rig.player->CheckGuideShouldBeShow(GuideStep::CardSkillUnlock));
  rig.record().GuideInfo[GuideStep::CardSkillUnlock] = true;
  EXPECT_FALSE(rig.player->CheckGuideShouldBeShow(GuideStep::CardSkillUnlock));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  // Removes the entry to imitate a record that does not know this step. The answer must then be
  // false with an error, not "not done yet".
  rig.record().GuideInfo.erase(GuideStep::ResearchShow);
  EXPECT_FALSE(rig.player->CheckGuideShouldBeShow(GuideStep::ResearchShow));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "guide step 7 is not in the record"));
  // The check must not add the missing entry. A lookup that inserted a false value would make the
  // next call show the guide.
  EXPECT_FALSE(rig.record().GuideInfo.contains(GuideStep::ResearchShow));
}

}  // namespace
}  // namespace Corvel::Data
