// DataPlayer's card collection, equip slots, feature unlocks and tutorial log.
#include "data/player/DataPlayer.h"

#include <algorithm>

#include "data/modules/DataCard.h"
#include "data/modules/DataFunction.h"
#include "data/player/ContentModuleLookup.h"
#include "data/player/FunctionCheckType.h"
#include "platform/core/Log.h"

namespace Corvel::Data {

using Platform::Log;

namespace {

// The slot at `slotIdx`, or null (logged) when the index is outside the list.
template <typename Slots>
auto SlotAt(Slots& slots, int slotIdx, const char* operation) -> decltype(&slots[0]) {
  // The range test runs on the signed index, before the cast, because a negative index cast to
  // size_t would turn into a huge one. An empty list refuses every index.
  if (slotIdx < 0 || slotIdx >= static_cast<int>(slots.size())) {
    Log::Error("{0}: slot {1} is outside the {2} slots.", operation, slotIdx, slots.size());
    return nullptr;
  }
  return &slots[static_cast<std::size_t>(slotIdx)];
}

}  // namespace

// Gives each card of the table that the record lacks the start state (true, 1, 0): still locked,
// level 1, no copies. try_emplace leaves existing entries alone, so levels and copies survive
// repeated calls. UnlockCardSkill depends on this having run, since it refuses cards without an
// entry.
void DataPlayer::CheckIsHaveNewCardSkill() {
  const DataCard* dataCard = FindContentModule<DataCard>("DataCard", "CheckIsHaveNewCardSkill");
  if (dataCard == nullptr) return;
  for (const auto& [cardId, card] : dataCard->GetAllCardData())
    userData.CollectedCardSkills.try_emplace(cardId, ValueTuple<bool, int, int>{true, 1, 0});
}

// Adds one copy of the card and returns true just for the copy that unlocks it. From (true, 1, 0)
// the first call stores (false, 1, 1) and returns true; the second stores (false, 1, 2) and
// returns false. The level in Item2 is not touched.
bool DataPlayer::UnlockCardSkill(int cardSkillId) {
  auto collected = userData.CollectedCardSkills.find(cardSkillId);
  if (collected == userData.CollectedCardSkills.end()) {
    Log::Error("错误的卡片数据 {0}", cardSkillId);
    return false;
  }
  ValueTuple<bool, int, int>& card = collected.value();
  // Read before the entry is overwritten below, as `card` refers to the stored tuple itself.
  const bool wasLocked = card.Item1;
  // The looked-at flag is reset on the first copy alone, so a duplicate does not mark the card as
  // unseen again.
  if (wasLocked) userData.hasLookedCardDetail[cardSkillId] = false;
  card = {false, card.Item2, card.Item3 + 1};
  return wasLocked;
}

int DataPlayer::UnlockCardSkillNum() const {
  return static_cast<int>(std::count_if(userData.CollectedCardSkills.begin(), userData.CollectedCardSkills.end(),
                                        [](const auto& card) { return !card.second.Item1; }));
}

// Stops at the first card that holds enough copies for its next level. It spends nothing and
// changes no level; a card with a missing row is logged and does not end the search.
bool DataPlayer::IsHaveCanUpgradeCardSkill() const {
  const DataCard* dataCard = FindContentModule<DataCard>("DataCard", "IsHaveCanUpgradeCardSkill");
  if (dataCard == nullptr) return false;
  for (const auto& [cardId, collected] : userData.CollectedCardSkills) {
    const CardData* card = dataCard->GetCardData(cardId);
    if (card == nullptr) {
      Log::Error("IsHaveCanUpgradeCardSkill: collected card {0} has no Card row; it is skipped.", cardId);
      continue;
    }
    const int level = collected.Item2;
    // This test has to come before the lookup of level + 1: a card at its top level would
    // otherwise ask for a level past its maximum.
    if (level >= card->MaxLevel()) continue;
    const CardLevelData* next = dataCard->GetCardLevelData(level + 1);
    if (next == nullptr) {
      Log::Error("IsHaveCanUpgradeCardSkill: card level {0} has no CardLevel row; card {1} is skipped.", level + 1,
                 cardId);
      continue;
    }
    // The cost is read from the row of the level to be reached. A level 1 card with 4 copies
    // qualifies when the level 2 row asks for 4 or fewer.
    if (collected.Item3 >= next->CardNum()) return true;
  }
  return false;
}

// Takes the first Free slot in list order. Locked slots are passed over, so "full" is also logged
// when the remaining slots are merely locked.
void DataPlayer::EquipCardSkill(EnumCard cardSkill) {
  auto& slots = userData.cardSkillSlots;
  auto free = std::find_if(slots.begin(), slots.end(),
                           [](const CardSkillSlot& slot) { return slot.skillSlotState == SkillSlotState::Free; });
  if (free == slots.end()) {
    Log::Error("技能槽已满！！！ 不可装备技能");
    return;
  }
  *free = CardSkillSlot(SkillSlotState::Equipped, cardSkill);
}

// The slot goes back to Free, not Lock, so it stays open for another card. Writing None matters as
// well: CheckCardSkillEquipped compares the card alone and would still find a card left behind. A
// card that sits in no slot is ignored without a log line.
void DataPlayer::RemoveCardSkill(EnumCard cardSkill) {
  auto& slots = userData.cardSkillSlots;
  auto holding = std::find_if(slots.begin(), slots.end(),
                              [cardSkill](const CardSkillSlot& slot) { return slot.equippedSkill == cardSkill; });
  if (holding != slots.end()) *holding = CardSkillSlot(SkillSlotState::Free, EnumCard::None);
}

bool DataPlayer::CheckCardSkillEquipped(EnumCard cardSkill) const {
  return std::any_of(userData.cardSkillSlots.begin(), userData.cardSkillSlots.end(),
                     [cardSkill](const CardSkillSlot& slot) { return slot.equippedSkill == cardSkill; });
}

void DataPlayer::UnlockSkillSlot(int slotIdx) {
  CardSkillSlot* slot = SlotAt(userData.cardSkillSlots, slotIdx, "UnlockSkillSlot");
  // Limited to locked slots, because the assignment clears the card: run on an Equipped slot, it
  // would throw out the skill in use.
  if (slot != nullptr && slot->skillSlotState == SkillSlotState::Lock)
    *slot = CardSkillSlot(SkillSlotState::Free, EnumCard::None);
}

const CardData* DataPlayer::GetSkillDataInSlot(int slotIdx) const {
  const CardSkillSlot* slot = SlotAt(userData.cardSkillSlots, slotIdx, "GetSkillDataInSlot");
  // A free or locked slot is an ordinary answer and adds no log line here, unlike a bad index or a
  // missing row. Callers must expect null in all these cases.
  if (slot == nullptr || slot->skillSlotState != SkillSlotState::Equipped) return nullptr;
  const DataCard* dataCard = FindContentModule<DataCard>("DataCard", "GetSkillDataInSlot");
  if (dataCard == nullptr) return nullptr;
  const CardData* card = dataCard->GetCardData(static_cast<int>(slot->equippedSkill));
  if (card == nullptr)
    Log::Error("GetSkillDataInSlot: card {0} of slot {1} has no Card row.", static_cast<int>(slot->equippedSkill),
               slotIdx);
  return card;
}

int DataPlayer::EquippedCardSkillNum() const {
  return static_cast<int>(
      std::count_if(userData.cardSkillSlots.begin(), userData.cardSkillSlots.end(),
                    [](const CardSkillSlot& slot) { return slot.skillSlotState == SkillSlotState::Equipped; }));
}

// Every failure answers "locked": no module, no row, or a rule type outside the enumeration.
bool DataPlayer::CheckFunctionUnlocked(EnumFunction f) const {
  const DataFunction* dataFunction = FindContentModule<DataFunction>("DataFunction", "CheckFunctionUnlocked");
  if (dataFunction == nullptr) return false;
  const FunctionData* function = dataFunction->GetFunctionData(f);
  if (function == nullptr) {
    Log::Error("CheckFunctionUnlocked: feature {0} has no Function row; it stays locked.", static_cast<int>(f));
    return false;
  }
  // Type is a plain number cast to the enumeration, so a value without a case can arrive and falls
  // through to the final return. Both comparisons include the limit: with Value 3, a count of 3
  // already unlocks.
  switch (static_cast<FunctionCheckType>(function->Type())) {
    case FunctionCheckType::BattleNum: return userData.battleCountNum >= function->Value();
    case FunctionCheckType::Episode: return userData.currentHighestEpisode >= function->Value();
  }
  return false;
}

// GuideInfo stores whether a step is done, so the answer is the stored flag inverted. A step
// missing from the record counts as not to be shown.
bool DataPlayer::CheckGuideShouldBeShow(GuideStep guideStep) const {
  auto done = userData.GuideInfo.find(guideStep);
  if (done == userData.GuideInfo.end()) {
    Log::Error("CheckGuideShouldBeShow: guide step {0} is not in the record; it is not shown.",
               static_cast<int>(guideStep));
    return false;
  }
  return !done->second;
}

// The test keeps the list free of duplicates, so repeated calls for one group are harmless.
void DataPlayer::AddGuideGroupFinish(int groupId) {
  if (!GuideGroupIsFinish(groupId)) GuideFinishGroup.push_back(groupId);
}

bool DataPlayer::GuideGroupIsFinish(int groupId) const {
  return std::find(GuideFinishGroup.begin(), GuideFinishGroup.end(), groupId) != GuideFinishGroup.end();
}

// Keeps the highest guide id per group: logging 2, 5 and then 3 leaves 5. Once AddGuideGroupFinish
// has listed the group, its entry no longer moves, but it is not erased either.
void DataPlayer::GuideLog(int groupId, int guideId) {
  if (GuideGroupIsFinish(groupId)) return;
  auto logged = DicGuideLog.find(groupId);
  if (logged == DicGuideLog.end())
    DicGuideLog.emplace(groupId, guideId);
  else if (logged->second < guideId)
    logged.value() = guideId;
}

// Returns 0 for a group with no logged guide; a finished group still returns its last logged id.
int DataPlayer::GetGuideLogId(int groupId) const { return Platform::ValueOr(DicGuideLog, groupId, 0); }

}  // namespace Corvel::Data
