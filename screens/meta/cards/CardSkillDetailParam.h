// CardSkillDetailParam: what the card detail popup (112) opens with: the card and whether it is
// still locked. A plain value passed as the form's user data.
#pragma once

namespace Corvel {

struct CardSkillDetailParam {
  int cardId = 0;
  bool locked = false;
};

}  // namespace Corvel
