// CounterFly: the animated count that follows a grant. The amount is already the player's; this
// flies six icons to the item's counter and moves the counter from the old balance to the new
// one in whole steps of ceil(amount / 6), one step per landing icon, the landing that reaches
// the balance (and every later one) flagged last. The counter state lives with the flight, not
// with the screen that asked for it, so the screen may close before the icons land.
// Gems count the same way over whole numbers without the first event; the battle's gem counter
// is told once, when the landings reach the balance; a card flies alone and counts nothing.
// When the items-fly form can not open, every landing happens at once, so counters still end on
// the balance.
#pragma once
#include <cstdint>

#include "platform/core/BigInteger.h"
#include "shell/forms/ItemType.h"
#include "shell/util/BIorF.h"

namespace Corvel {

class CounterFly {
 public:
  static constexpr int Pieces = 6;

  // The counter's step per landing icon.
  static Platform::BigInteger Step(const Platform::BigInteger& amount);
  // Fires the first counter event (the old balance), then opens the items-fly form.
  static void Play(ItemType type, const Platform::BigInteger& amount, const BIorF& balanceAfter);
  // ItemUIChangeEventArgs per landing, no first event.
  static void PlayGems(ItemType type, std::int64_t amount, std::int64_t balanceAfter, int pieces = Pieces);
  // PlayBattleGemAnim(false, amount) at the landing that reaches the balance, 0 at later ones.
  static void PlayBattleGems(std::int64_t amount, std::int64_t balanceAfter);
  // One COMMONCARD or EPICCARD icon, nothing counted.
  static void PlayCard(ItemType cardType);
};

}  // namespace Corvel
