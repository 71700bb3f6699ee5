// RewardCounterFly: the icon flights that follow a granted reward on the pages between battles.
// The reward is granted first; a flight then opens the items-fly overlay (form 116) with icons
// bursting from the screen centre back to the item's counter, and moves the main form's counter
// from the old balance to the new one piece by piece:
//   coins: step = ceil(amount / pieces) over the whole-number parts; a first event holds the
//     counter at the old balance, each landing raises it by a step, the last lands on the balance;
//   gems: the same over whole numbers, without the first event;
//   battle gems: the battle's gem counter is told once, when the landings reach the balance;
//   cards: one icon, nothing counted.
// A step of 0 or less (nothing to count) ends the count at the first landing.
#pragma once
#include "shell/forms/ItemType.h"
#include "shell/util/BIorF.h"

namespace Corvel {

class RewardCounterFly {
 public:
  static constexpr int Pieces = 6;

  // balanceNow is the balance after the grant.
  static void PlayCoins(ItemType itemType, const BIorF& amount, const BIorF& balanceNow, int pieces = Pieces);
  static void PlayGems(ItemType itemType, int amount, int balanceNow, int pieces = Pieces);
  static void PlayBattleGems(int amount, int balanceNow, int pieces = Pieces);
  static void PlayCard(ItemType cardType);
};

}  // namespace Corvel
