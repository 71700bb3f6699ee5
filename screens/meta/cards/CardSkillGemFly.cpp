/*
 * Splits a gem gain into counter steps and plays them as flying icons. Steps returns the whole
 * list, while Play works out one step per landing; both use StepOf and NextStep, so they give the
 * same numbers.
 */
#include "screens/meta/cards/CardSkillGemFly.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/UIComponent.h"
#include "screens/meta/cards/CardSkillScreenKit.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/ItemUIChangeEventArgs.h"
#include "shell/forms/UIExtension.h"
#include "shell/forms/UIItemsFlyParam.h"

namespace Corvel {

namespace {

// One step of the count from `last` towards `target`.
CardSkillGemFly::Step NextStep(std::int64_t last, std::int64_t step, std::int64_t target) {
  std::int64_t to = last + step;
  // Caps the step at the target and marks it as last. A step of zero or less jumps straight to the
  // target, as adding it would never get there.
  const bool isLast = to >= target || step <= 0;
  if (isLast) to = target;
  return {last, to, isLast};
}

std::int64_t StepOf(std::int64_t amount, int pieces) {
  if (pieces <= 0) return amount;
  // Rounds a positive amount up so that the pieces always cover it: 10 gems in 4 pieces give (10 +
  // 3) / 4 = 3.
  return amount > 0 ? (amount + pieces - 1) / pieces : amount / pieces;
}

}  // namespace

std::vector<CardSkillGemFly::Step> CardSkillGemFly::Steps(std::int64_t amount, int pieces, std::int64_t balance) {
  std::vector<Step> steps;
  const std::int64_t step = StepOf(amount, pieces);
  // Starts from the balance before the gain. For 10 gems, 4 pieces and a balance of 110 the steps
  // end at 103, 106, 109 and 110. With more pieces than gems, the surplus landings repeat the
  // balance.
  std::int64_t last = balance - amount;
  for (int i = 0; i < pieces; ++i) {
    steps.push_back(NextStep(last, step, balance));
    last = steps.back().to;
  }
  return steps;
}

void CardSkillGemFly::Play(std::int64_t amount, int pieces, std::int64_t balance) {
  if (GameEntry::UI == nullptr) {
    Platform::Log::Error("CardSkillGemFly: there is no UI component; the gem fly is skipped.");
    return;
  }
  struct Count {
    std::int64_t last;
    std::int64_t step;
    std::int64_t now;
  };
  // Held by shared pointer because the landings come after Play has returned; copies of the
  // callback then share one running count.
  auto count = std::make_shared<Count>(Count{balance - amount, StepOf(amount, pieces), balance});
  auto onArrive = [count] {
    const Step step = NextStep(count->last, count->step, count->now);
    CardSkillScreenKit::Fire(nullptr,
                             ItemUIChangeEventArgs::Create(step.from, step.to, false, step.isLast, ItemType::GEM));
    // Moves on only after the event is made, so the next landing starts where this one ended.
    count->last = step.to;
  };
  auto* param = UIItemsFlyParam::Create(ItemType::GEM, UIItemsFlyParam::FlyTrackType::PointExplosion_PointBack, pieces,
                                        std::move(onArrive), {Platform::Vector3{0, 0, 0}});
  // A fly that does not open would keep its record from the pool for good.
  if (!UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UIItemsFlyForm, param))
    Platform::Framework::ReferencePool::Release(param);
}

}  // namespace Corvel
