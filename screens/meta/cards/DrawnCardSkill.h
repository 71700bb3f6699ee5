// DrawnCardSkill: one card of a draw, as the draw result popup shows it: the card, whether this
// copy unlocked it, and whether it is epic. Form 113 opens with a std::vector of them, in draw
// order.
#pragma once
#include <vector>

namespace Corvel {

struct DrawnCardSkill {
  int cardId = 0;
  bool isNew = false;
  bool isEpic = false;
};

using DrawnCardSkills = std::vector<DrawnCardSkill>;

}  // namespace Corvel
