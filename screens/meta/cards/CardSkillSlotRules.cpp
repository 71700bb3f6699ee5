/*
 * Pure calculations on the slot list and its size; only the unlock changes the list it is given,
 * and charging gems is left to the caller.
 */
#include "screens/meta/cards/CardSkillSlotRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Corvel {

using Data::CardSkillSlot;
using Data::SkillSlotState;

int CardSkillSlotRules::SlotPrice(int slotCount) {
  const float price = 50.0f * powf(2.0f, static_cast<float>(slotCount - 2));
  // 27 slots still fit, at 1,677,721,600; 28 would pass the int range and are capped before the
  // cast.
  if (!(price < static_cast<float>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
  return static_cast<int>(price);
}

int CardSkillSlotRules::UsableSlotCount(const std::vector<CardSkillSlot>& slots) {
  return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const CardSkillSlot& slot) {
    return slot.skillSlotState != SkillSlotState::Lock;
  }));
}

bool CardSkillSlotRules::UnlockLastSlot(std::vector<CardSkillSlot>& slots) {
  if (slots.empty() || slots.back().skillSlotState != SkillSlotState::Lock) return false;
  // The locked slot is freed in place before a new one is appended, so existing indexes keep their
  // meaning.
  slots.back() = CardSkillSlot(SkillSlotState::Free, Data::EnumCard::None);
  if (static_cast<int>(slots.size()) < MaxSlotCount) slots.emplace_back(SkillSlotState::Lock, Data::EnumCard::None);
  return true;
}

}  // namespace Corvel
