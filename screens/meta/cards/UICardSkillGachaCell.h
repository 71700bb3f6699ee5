// UICardSkillGachaCell: one drawn card on the draw result popup: the card's frame and level plate
// by rarity, its icon, its level after the draw and a "new" badge for the copy that unlocked it.
#pragma once
#include "platform/engine/Component.h"

namespace Corvel {

class UICardSkillGachaCell : public Platform::Component {
 public:
  void ConfigureCell(int cardSkillId, bool isNew);

  int cardSkillId = 0;
  bool isNew = false;
};

}  // namespace Corvel
