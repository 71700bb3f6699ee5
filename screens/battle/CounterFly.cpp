#include "screens/battle/CounterFly.h"

#include <memory>

#include "platform/framework/UIComponent.h"
#include "screens/battle/BattleScreenKit.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/ItemUIChangeEventArgs.h"
#include "shell/events/ItemUIChangeEventArgs2.h"
#include "shell/forms/UIExtension.h"
#include "shell/forms/UIItemsFlyParam.h"

namespace Corvel {

using Platform::BigInteger;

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
  auto count = std::make_shared<Count>(Count{type, Step(amount), balanceAfter, BIorF(balanceAfter.bi - amount)});
  BattleScreenKit::Fire(nullptr, ItemUIChangeEventArgs2::Create(count->current, BIorF(0), true, false, type));
  auto land = [count] {
    BIorF next(count->current.bi + count->step);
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

void CounterFly::PlayWhole(ItemType type, std::int64_t amount, std::int64_t balanceAfter, int pieces) {
  struct Count {
    std::int64_t current, target, step;
  };
  const std::int64_t step = pieces <= 0 ? amount : amount > 0 ? (amount + pieces - 1) / pieces : amount / pieces;
  auto count = std::make_shared<Count>(Count{balanceAfter - amount, balanceAfter, step});
  OpenFly(type, pieces, [count, type] {
    std::int64_t next = count->current + count->step;
    const bool last = next >= count->target || count->step <= 0;
    if (last) next = count->target;
    BattleScreenKit::Fire(nullptr, ItemUIChangeEventArgs::Create(count->current, next, false, last, type));
    count->current = next;
  });
}

void CounterFly::PlayCard(ItemType cardType) { OpenFly(cardType, 1, {}); }

void CounterFly::OpenFly(ItemType type, int pieces, std::function<void()> onLanding) {
  if (GameEntry::UI == nullptr) return;
  UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UIItemsFlyForm,
                          Platform::UserData(UIItemsFlyParam::Create(type, UIItemsFlyParam::FlyTrackType::PointExplosion_PointBack,
                                                                     pieces, std::move(onLanding), {Platform::Vector3{0, 0, 0}})));
}

}  // namespace Corvel
