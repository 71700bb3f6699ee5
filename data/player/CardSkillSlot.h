// CardSkillSlot: one card-skill equip slot: its state and the card it holds (None when empty).
#pragma once
#include "data/modules/EnumCard.h"
#include "data/player/SkillSlotState.h"

namespace Corvel::Data {

struct CardSkillSlot {
  SkillSlotState skillSlotState = SkillSlotState::Lock;
  EnumCard equippedSkill = EnumCard::None;

  CardSkillSlot() = default;
  CardSkillSlot(SkillSlotState skillSlotState, EnumCard equippedSkill)
      : skillSlotState(skillSlotState), equippedSkill(equippedSkill) {}

  template <typename Self, typename Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("skillSlotState", self.skillSlotState);
    visit("equippedSkill", self.equippedSkill);
  }
};

}  // namespace Corvel::Data
