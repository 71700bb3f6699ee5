// CounterFly: the animated count that follows a grant. The amount is already the player's; this
// flies six icons to the item's counter and moves the counter from the old balance to the new
// one in whole steps of ceil(amount / 6), one step per landing icon, the landing that reaches
// the balance (and every later one) flagged last. The counter state lives with the flight, not
// with the screen that asked for it, so the screen may close before the icons land.
// Whole-number counters (gems, keys, tickets) fly the same way without the first event, and a
// card flies alone, counting nothing.
#pragma once
#include <cstdint>
#include <functional>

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
  // ItemUIChangeEventArgs per landing icon, counting from balanceAfter - amount to balanceAfter.
  static void PlayWhole(ItemType type, std::int64_t amount, std::int64_t balanceAfter, int pieces = Pieces);
  // One COMMONCARD or EPICCARD icon to the card spot.
  static void PlayCard(ItemType cardType);

 private:
  static void OpenFly(ItemType type, int pieces, std::function<void()> onLanding);
};

}  // namespace Corvel
