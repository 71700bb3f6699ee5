// PageCounterFly: the animated count that follows a coin or red-bottle grant on a page. The
// amount is already the player's; the main form's counter is moved from the old balance to the
// new one in whole steps of ceil(amount / pieces), one per landing icon, the landing that
// reaches the balance (and every later one) flagged last. The count lives with the flight, so
// the page may close before the icons land.
#pragma once
#include "platform/core/BigInteger.h"
#include "shell/forms/ItemType.h"
#include "shell/util/BIorF.h"

namespace Corvel {

class PageCounterFly {
 public:
  static constexpr int Pieces = 6;

  // Rounded up for a positive amount.
  static Platform::BigInteger Step(const Platform::BigInteger& amount, int pieces = Pieces);
  // Fires the first counter event (the old balance), then opens the items-fly form.
  static void Play(ItemType type, const Platform::BigInteger& amount, const BIorF& balanceAfter, int pieces = Pieces);
};

}  // namespace Corvel
