// CardSkillSlotRules: the rules of the card equip slots. The last slot is the locked one on sale
// until the list holds 17 slots; its price doubles with every slot (50 gems at two slots). A slot
// can hold a card unless it is the locked one, so once the 17th slot is bought every slot counts.
#pragma once
#include <vector>

#include "data/player/CardSkillSlot.h"

namespace Corvel {

class CardSkillSlotRules {
 public:
  static constexpr int MaxSlotCount = 17;

  // Gems for the locked slot of a list of `slotCount` slots: 50 x 2^(slotCount - 2), worked out
  // as a float and cut to an integer (int max when it does not fit).
  static int SlotPrice(int slotCount);
  // Slots that are not locked: the ones a card can be equipped in.
  static int UsableSlotCount(const std::vector<Data::CardSkillSlot>& slots);
  // Frees the locked last slot and, while the list stays within 17 slots, appends a new locked
  // one. False (nothing changes) when the last slot is not locked.
  static bool UnlockLastSlot(std::vector<Data::CardSkillSlot>& slots);
};

}  // namespace Corvel
