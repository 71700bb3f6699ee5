// CounterFly: the animated count that follows a grant. The amount is already the player's; this
// flies six icons (or `pieces`) to the item's counter and moves the counter from the old balance to the new
// one in whole steps of ceil(amount / pieces), one step per landing icon, the landing that reaches
// the balance (and every later one) flagged last. The counter state lives with the flight, not
// with the screen that asked for it, so the screen may close before the icons land.
#pragma once
#include "platform/core/BigInteger.h"
#include "shell/forms/ItemType.h"
#include "shell/util/BIorF.h"

namespace Corvel {

class CounterFly {
 public:
  static constexpr int Pieces = 6;

  // The counter's step per landing icon.
  static Platform::BigInteger Step(const Platform::BigInteger& amount, int pieces = Pieces);
  // Fires the first counter event (the old balance), then opens the items-fly form.
  static void Play(ItemType type, const Platform::BigInteger& amount, const BIorF& balanceAfter, int pieces = Pieces);
};

}  // namespace Corvel
