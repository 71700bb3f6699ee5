/*
 * Drives the main form's counters while reward icons fly, with one callback per landing that
 * carries its own running count. The play methods derive the old balance from the new one, and
 * OpenFly hands their callback to the items-fly overlay. If the overlay does not open, OpenFly
 * runs the callback itself once per piece, so the counter still ends on the balance. Coins and
 * gems report every landing, while battle gems hold their amount back until the count is complete.
 */
#include "screens/meta/rewards/RewardCounterFly.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/core/Log.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/UIComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/ItemUIChangeEventArgs.h"
#include "shell/events/ItemUIChangeEventArgs2.h"
#include "shell/events/PlayBattleGemAnim.h"
#include "shell/forms/UIExtension.h"
#include "shell/forms/UIItemsFlyParam.h"

namespace Corvel {

using Platform::BigInteger;

namespace {

// Ownership of the event passes to the event component. When there is none, the event goes
// straight back to its pool.
void Fire(Platform::Framework::GameEventArgs* e) {
  if (GameEntry::Event == nullptr) {
    Platform::Framework::ReferencePool::Release(e);
    return;
  }
  GameEntry::Event->Fire(nullptr, e);
}

// Opens the overlay; the overlay gives the record back to the pool when it closes, and a record
// that could not be handed over goes back at once.
void OpenFly(ItemType itemType, int pieces, UIItemsFlyParam::Callback onArrival) {
  auto* param = UIItemsFlyParam::Create(itemType, UIItemsFlyParam::FlyTrackType::PointExplosion_PointBack, pieces,
                                        std::move(onArrival), {Platform::Vector3{0, 0, 0}});
  // Stays empty both when there is no UI component and when the form refuses to open, so one
  // fallback covers the two cases.
  std::optional<int> serial;
  if (GameEntry::UI != nullptr) serial = UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UIItemsFlyForm, param);
  if (!serial) {
    Platform::Log::Warning("RewardCounterFly: the items-fly form did not open; the counter is set at once.");
    // The counter still has to reach the balance, so every piece lands now.
    if (param->competedCallback)
      for (int i = 0; i < pieces; ++i) param->competedCallback();
    // The callback belongs to param, so the record may go back to the pool only after the loop
    // above has finished with it.
    Platform::Framework::ReferencePool::Release(param);
  }
}

// Rounds up without adding to the amount first. For 13 over 6 pieces the quotient is 2, and 2 * 6
// = 12 falls short, so the step is 3. For 12 it stays 2. A negative amount gives zero or less,
// which the landings treat as the end of the count.
template <typename Number>
Number CeilDivide(Number amount, int pieces) {
  if (pieces <= 0) return amount;
  Number quotient = amount / pieces;
  if (quotient * pieces < amount) quotient = quotient + 1;
  return quotient;
}

}  // namespace

void RewardCounterFly::PlayCoins(ItemType itemType, const BIorF& amount, const BIorF& balanceNow, int pieces) {
  struct Count {
    BigInteger current, target, step;
  };
  // Shared because the callback outlives this method and each landing has to see the progress of
  // the one before.
  auto count = std::make_shared<Count>();
  count->target = balanceNow.bi;
  count->current = balanceNow.bi - amount.bi;
  count->step = CeilDivide(amount.bi, pieces);
  Fire(ItemUIChangeEventArgs2::Create(BIorF(count->current), BIorF(0), true, false, itemType));
  OpenFly(itemType, pieces, [count, itemType] {
    BigInteger next = count->current + count->step;
    bool last = false;
    // Rounding up can overshoot, so the value is clamped. With amount 13 and balance 113 the count
    // goes 100, 103, 106, 109, 112, and the fifth landing would reach 115 but stops at 113.
    if (next >= count->target || count->step <= 0) {
      next = count->target;
      last = true;
    }
    Fire(ItemUIChangeEventArgs2::Create(BIorF(count->current), BIorF(next), false, last, itemType));
    count->current = next;
  });
}

void RewardCounterFly::PlayGems(ItemType itemType, int amount, int balanceNow, int pieces) {
  struct Count {
    long long current, target, step;
  };
  // The subtraction is done in long long, so a large int balance or a negative amount cannot
  // overflow it.
  auto count = std::make_shared<Count>(
      Count{static_cast<long long>(balanceNow) - amount, balanceNow, CeilDivide<long long>(amount, pieces)});
  OpenFly(itemType, pieces, [count, itemType] {
    long long next = std::min(count->current + count->step, count->target);
    const bool last = next >= count->target || count->step <= 0;
    if (last) next = count->target;
    Fire(ItemUIChangeEventArgs::Create(count->current, next, false, last, itemType));
    count->current = next;
  });
}

// With amount 10, balance 30 and 6 pieces the count starts at 20 with step 2. Four landings only
// move it to 28, the fifth reaches 30 and sends the whole 10, and the sixth sends 0 because
// nothing is left unreported.
void RewardCounterFly::PlayBattleGems(int amount, int balanceNow, int pieces) {
  struct Count {
    long long current, target, step;
    int unreported;
  };
  auto count = std::make_shared<Count>(
      Count{static_cast<long long>(balanceNow) - amount, balanceNow, CeilDivide<long long>(amount, pieces), amount});
  OpenFly(ItemType::BattleGem, pieces, [count] {
    if (count->current + count->step >= count->target || count->step <= 0) {
      Fire(PlayBattleGemAnim::Create(false, count->unreported));
      // Cleared after the event so that later landings cannot report the same gems a second time.
      count->unreported = 0;
      count->current = count->target;
      return;
    }
    count->current += count->step;
  });
}

void RewardCounterFly::PlayCard(ItemType cardType) { OpenFly(cardType, 1, {}); }

}  // namespace Corvel
