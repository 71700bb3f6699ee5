/*
 * Counts a displayed balance up to its new value while item pieces fly: Play announces the
 * starting value, then hands the fly form a callback that fires one further count event per call.
 */
#include "screens/meta/pagekit/PageCounterFly.h"

#include <memory>

#include "platform/framework/UIComponent.h"
#include "screens/meta/pagekit/PageKit.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/ItemUIChangeEventArgs2.h"
#include "shell/forms/UIExtension.h"
#include "shell/forms/UIItemsFlyParam.h"

namespace Corvel {

using Platform::BigInteger;

BigInteger PageCounterFly::Step(const BigInteger& amount, int pieces) {
  // Returning the whole amount also keeps zero out of the divisor below.
  if (pieces <= 0) return amount;
  // Division cuts toward zero, so only a positive amount needs rounding up.
  return amount.Sign() > 0 ? (amount + (pieces - 1)) / pieces : amount / pieces;
}

void PageCounterFly::Play(ItemType type, const BigInteger& amount, const BIorF& balanceAfter, int pieces) {
  struct Count {
    ItemType type;
    BigInteger step;
    BIorF target;
    BIorF current;
  };
  // balanceAfter already includes the amount: 110 after a gain of 10 in 4 pieces starts at 100
  // with step 3. The callback shares ownership, so the count outlives Play.
  auto count = std::make_shared<Count>(Count{type, Step(amount, pieces), balanceAfter, BIorF(balanceAfter.bi - amount)});
  PageKit::Fire(nullptr, ItemUIChangeEventArgs2::Create(count->current, BIorF(0), true, false, type));
  auto land = [count] {
    BIorF next(count->current.bi + count->step);
    bool last = false;
    // Rounded-up steps can overshoot, so the count is clamped: 103, 106, 109, then 110 instead of
    // 112. A step of zero or less ends on the first call.
    if (next.bi >= count->target.bi || count->step.Sign() <= 0) {
      next = count->target;
      last = true;
    }
    PageKit::Fire(nullptr, ItemUIChangeEventArgs2::Create(count->current, next, false, last, count->type));
    count->current = next;
  };
  if (GameEntry::UI == nullptr) return;
  UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UIItemsFlyForm,
                          Platform::UserData(UIItemsFlyParam::Create(
                              type, UIItemsFlyParam::FlyTrackType::PointExplosion_PointBack, pieces, land,
                              {Platform::Vector3{0, 0, 0}})));
}

}  // namespace Corvel
