// SkillSlotState: a card-skill equip slot is locked, free, or holds a card.
#pragma once

namespace Corvel::Data {

enum class SkillSlotState : int {
  Lock = 1,
  Free = 2,
  Equipped = 3,
};

}  // namespace Corvel::Data
