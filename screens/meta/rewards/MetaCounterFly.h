// MetaCounterFly: the counter flies of the pages between battles. Each runs right after its
// amount was granted: it opens the items-fly form (116) with the pieces bursting from the screen
// centre back to the item's counter, and, piece by piece, moves that counter on the main form
// from the balance before the grant to the balance now. The state of a fly lives in its own
// callback, so a fly outlives the form that started it.
#pragma once
#include <cstdint>
#include <vector>

#include "shell/forms/ItemType.h"
#include "shell/util/BIorF.h"

namespace Corvel {

class MetaCounterFly {
 public:
  // Pieces of every currency fly.
  static constexpr int CurrencyPieces = 6;

  // One landing piece: the counter moves from `from` to `to`; `last` on the piece that ends it.
  struct Step {
    std::int64_t from = 0;
    std::int64_t to = 0;
    bool last = false;
    bool operator==(const Step&) const = default;
  };

  // Amounts over BIorF (coins): ItemUIChangeEventArgs2 (start, 0, first) at once, then one per
  // arriving piece. `balance` is the counter's value after the grant (whole parts are used).
  static void PlayFlyCoinAnim(const BIorF& amount, int pieces, ItemType itemType, const BIorF& balance);
  // Whole-number counters (gems, keys, tickets): ItemUIChangeEventArgs per piece, no first event.
  static void PlayFlyGemsAnim(std::int64_t amount, int pieces, ItemType itemType, std::int64_t balance);
  // One card icon (COMMONCARD or EPICCARD) to the card spot; nothing is counted.
  static void PlayFlyCardAnim(ItemType cardType);

  // The steps a whole-number fly of `pieces` pieces reports: each adds ceil(amount / pieces),
  // capped at the balance; a step of 0 or less ends at once.
  static std::vector<Step> GemSteps(std::int64_t amount, int pieces, std::int64_t balance);
};

}  // namespace Corvel
