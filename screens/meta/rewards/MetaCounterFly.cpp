/*
 * Turns a granted amount into a series of counter events, one for each icon that lands. Each play
 * method works back from the balance after the grant to the old one, fixes a step size, and gives
 * the items-fly form a callback that advances the count. The callers must therefore grant first
 * and pass the new balance. GemSteps computes the same sequence as the gem fly, but as plain data,
 * without events or a form.
 */
#include "screens/meta/rewards/MetaCounterFly.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/UIComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/ItemUIChangeEventArgs.h"
#include "shell/events/ItemUIChangeEventArgs2.h"
#include "shell/forms/UIExtension.h"
#include "shell/forms/UIItemsFlyParam.h"

namespace Corvel {

using Platform::BigInteger;
using Platform::Log;
using FlyTrack = UIItemsFlyParam::FlyTrackType;

namespace {

// Event arguments come from a pool. Without an event component to take them over, they are
// released here so that they are not lost to the pool.
void Fire(Platform::Framework::GameEventArgs* e) {
  if (GameEntry::Event != nullptr) GameEntry::Event->Fire(nullptr, e);
  else Platform::Framework::ReferencePool::Release(e);
}

void OpenFly(ItemType itemType, int pieces, UIItemsFlyParam::Callback onArrive) {
  if (GameEntry::UI == nullptr) {
    Log::Error("MetaCounterFly: there is no UI component to fly item type {0}.", static_cast<int>(itemType));
    return;
  }
  UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UIItemsFlyForm,
                          UIItemsFlyParam::Create(itemType, FlyTrack::PointExplosion_PointBack, pieces,
                                                  std::move(onArrive), {Platform::Vector3{}}));
}

// ceil(amount / pieces) for a positive amount; the amount itself for no pieces.
template <typename Number>
Number StepOf(const Number& amount, int pieces) {
  // With no pieces there is nothing to divide by, so the whole amount becomes the step.
  if (pieces <= 0) return amount;
  if (amount <= Number(0)) return amount / Number(pieces);
  // Adding pieces - 1 before the division rounds up: 13 over 6 pieces gives 18 / 6 = 3, and 12
  // gives 17 / 6 = 2. Rounding down could leave the last piece short of the balance.
  return (amount + Number(pieces - 1)) / Number(pieces);
}

}  // namespace

// For amount 10, 6 pieces and balance 110 the step is 2 and the count starts at 100. The pieces
// run 100 to 102, 104, 106, 108 and 110, so the fifth is already last, and the sixth reports 110
// to 110, also marked last.
std::vector<MetaCounterFly::Step> MetaCounterFly::GemSteps(std::int64_t amount, int pieces, std::int64_t balance) {
  std::vector<Step> steps;
  const std::int64_t step = StepOf<std::int64_t>(amount, pieces);
  std::int64_t current = balance - amount;
  for (int i = 0; i < pieces; ++i) {
    std::int64_t next = current + step;
    const bool last = next >= balance || step <= 0;
    if (last) next = balance;
    steps.push_back({current, next, last});
    current = next;
  }
  return steps;
}

void MetaCounterFly::PlayFlyCoinAnim(const BIorF& amount, int pieces, ItemType itemType, const BIorF& balance) {
  struct State {
    BigInteger current, target, step;
  };
  // The callback is stored as a copyable function, so the count sits behind a shared pointer and
  // every copy of the callback advances the same one.
  auto state = std::make_shared<State>();
  state->target = balance.bi;
  state->current = balance.bi - amount.bi;
  state->step = StepOf<BigInteger>(amount.bi, pieces);
  // This event goes out before the form opens, so the counter shows the old balance while the
  // icons are still in the air.
  Fire(ItemUIChangeEventArgs2::Create(BIorF(state->current), BIorF(0), true, false, itemType));
  OpenFly(itemType, pieces, [state, itemType] {
    BigInteger next = state->current + state->step;
    const bool last = next >= state->target || state->step.Sign() <= 0;
    if (last) next = state->target;
    // The event needs the value before this piece as well as the one after it, so current moves on
    // only once the event is made.
    Fire(ItemUIChangeEventArgs2::Create(BIorF(state->current), BIorF(next), false, last, itemType));
    state->current = next;
  });
}

void MetaCounterFly::PlayFlyGemsAnim(std::int64_t amount, int pieces, ItemType itemType, std::int64_t balance) {
  struct State {
    std::int64_t current, target, step;
  };
  auto state = std::make_shared<State>(State{balance - amount, balance, StepOf<std::int64_t>(amount, pieces)});
  OpenFly(itemType, pieces, [state, itemType] {
    std::int64_t next = state->current + state->step;
    // A step of zero or less would never reach the target by adding, so the first landing jumps
    // straight to it.
    const bool last = next >= state->target || state->step <= 0;
    if (last) next = state->target;
    Fire(ItemUIChangeEventArgs::Create(state->current, next, false, last, itemType));
    state->current = next;
  });
}

void MetaCounterFly::PlayFlyCardAnim(ItemType cardType) { OpenFly(cardType, 1, {}); }

}  // namespace Corvel
