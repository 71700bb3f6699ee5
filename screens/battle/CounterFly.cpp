/*
 * Shows a grant that is already in the balance as icons landing on a counter. Each counting method
 * keeps its running count in a shared_ptr captured by the landing callback, so the count lives as
 * long as the callback does. OpenFly passes that callback to the items-fly form, and each landing
 * moves the count one step until it settles on the target.
 */
#include "screens/battle/CounterFly.h"

#include <memory>
#include <optional>
#include <utility>

#include "platform/core/Log.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/UIComponent.h"
#include "screens/battle/BattleScreenKit.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/ItemUIChangeEventArgs.h"
#include "shell/events/ItemUIChangeEventArgs2.h"
#include "shell/events/PlayBattleGemAnim.h"
#include "shell/forms/UIExtension.h"
#include "shell/forms/UIItemsFlyParam.h"

namespace Corvel {

using Platform::BigInteger;

namespace {

void OpenFly(ItemType type, int pieces, UIItemsFlyParam::Callback onLanding) {
  auto* param = UIItemsFlyParam::Create(type, UIItemsFlyParam::FlyTrackType::PointExplosion_PointBack, pieces,
                                        std::move(onLanding), {Platform::Vector3{0, 0, 0}});
  std::optional<int> serial;
  if (GameEntry::UI != nullptr) serial = UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UIItemsFlyForm, param);
  // With a serial the form has taken param, and it is not touched again here. Without one it is
  // still ours, so the code below runs the landings and returns it to the pool.
  if (serial) return;
  Platform::Log::Warning("CounterFly: the items-fly form did not open; the counter is set at once.");
  // Goes through param because onLanding was moved into it. PlayCard passes an empty callback,
  // which this check skips.
  if (param->competedCallback)
    for (int i = 0; i < pieces; ++i) param->competedCallback();
  Platform::Framework::ReferencePool::Release(param);
}

// Rounds a positive amount up: 20 over 6 pieces is (20 + 5) / 6 = 4. Rounding down would give 3
// and reach only 18 after six landings. Zero or negative amounts are cut toward zero, and a piece
// count of 0 or less returns the amount itself, avoiding a division by zero.
std::int64_t StepOf(std::int64_t amount, int pieces = CounterFly::Pieces) {
  if (pieces <= 0) return amount;
  return amount > 0 ? (amount + pieces - 1) / pieces : amount / pieces;
}

}  // namespace

BigInteger CounterFly::Step(const BigInteger& amount) {
  // Division cuts toward zero, so only a positive amount needs rounding up.
  return amount.Sign() > 0 ? (amount + (Pieces - 1)) / Pieces : amount / Pieces;
}

void CounterFly::Play(ItemType type, const BigInteger& amount, const BIorF& balanceAfter) {
  struct Count {
    ItemType type;
    BigInteger step;
    BIorF target;
    BIorF current;
    bool last = false;
  };
  // The old balance is worked back from the new one: 120 after a grant of 20 starts the count at
  // 100.
  auto count = std::make_shared<Count>(Count{type, Step(amount), balanceAfter, BIorF(balanceAfter.bi - amount)});
  BattleScreenKit::Fire(nullptr, ItemUIChangeEventArgs2::Create(count->current, BIorF(0), true, false, type));
  auto land = [count] {
    BIorF next(count->current.bi + count->step);
    // From 100 to 120 in steps of 4 the landings give 104, 108, 112, 116 and 120. The fifth is
    // flagged last, and so is the sixth, which goes from 120 to 120. A step of zero or less could
    // never climb to the target, so it jumps there.
    if (next.bi >= count->target.bi || count->step.Sign() <= 0) {
      next = count->target;
      count->last = true;
    }
    BattleScreenKit::Fire(nullptr,
                          ItemUIChangeEventArgs2::Create(count->current, next, false, count->last, count->type));
    count->current = next;
  };
  OpenFly(type, Pieces, land);
}

void CounterFly::PlayGems(ItemType type, std::int64_t amount, std::int64_t balanceAfter, int pieces) {
  struct Count {
    std::int64_t current, target, step;
  };
  auto count = std::make_shared<Count>(Count{balanceAfter - amount, balanceAfter, StepOf(amount, pieces)});
  OpenFly(type, pieces, [count, type] {
    std::int64_t next = count->current + count->step;
    const bool last = next >= count->target || count->step <= 0;
    if (last) next = count->target;
    BattleScreenKit::Fire(nullptr, ItemUIChangeEventArgs::Create(count->current, next, false, last, type));
    count->current = next;
  });
}

void CounterFly::PlayBattleGems(std::int64_t amount, std::int64_t balanceAfter) {
  struct Count {
    std::int64_t current, target, step, unreported;
  };
  auto count = std::make_shared<Count>(Count{balanceAfter - amount, balanceAfter, StepOf(amount), amount});
  OpenFly(ItemType::BattleGem, Pieces, [count] {
    // Landings short of the balance only advance the count. With an amount of 20 the fifth landing
    // reports all 20; the sixth finds unreported cleared and reports 0.
    if (count->current + count->step < count->target && count->step > 0) {
      count->current += count->step;
      return;
    }
    BattleScreenKit::Fire(nullptr, PlayBattleGemAnim::Create(false, static_cast<int>(count->unreported)));
    count->unreported = 0;
    count->current = count->target;
  });
}

void CounterFly::PlayCard(ItemType cardType) { OpenFly(cardType, 1, {}); }

}  // namespace Corvel
