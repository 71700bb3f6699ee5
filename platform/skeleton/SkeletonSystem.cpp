/*
 * Steps the registered skeletons once per pass from a list of plain pointers it does not own, so a
 * skeleton must be removed before it is destroyed. Add keeps the list sorted by serial and ignores
 * null and duplicates. Add and Remove may be called during a pass, since Advance walks a copy.
 */
#include "platform/skeleton/SkeletonSystem.h"

#include <algorithm>

#include "platform/engine/ComponentLifecycle.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Corvel::Platform {

SkeletonSystem& SkeletonSystem::Instance() {
  static SkeletonSystem system;
  return system;
}

void SkeletonSystem::Update() { Advance(Time::deltaTime(), Time::unscaledDeltaTime()); }

void SkeletonSystem::Advance(float scaledDelta, float unscaledDelta) {
  const std::vector<SkeletonAnimation*> snapshot = skeletons_;
  for (SkeletonAnimation* skeleton : snapshot) {
    // An earlier skeleton's step may have removed this one, so the pointer is looked up in the
    // live list before it is touched.
    if (std::find(skeletons_.begin(), skeletons_.end(), skeleton) == skeletons_.end()) continue;
    if (!ComponentLifecycle::Updatable(*skeleton)) continue;
    const float delta = skeleton->unscaledTime() ? unscaledDelta : scaledDelta;
    ComponentLifecycle::Guard(*skeleton, "SkeletonAnimation.Advance", [&] { skeleton->Advance(delta); });
  }
}

void SkeletonSystem::Add(SkeletonAnimation* skeleton) {
  if (!skeleton || std::find(skeletons_.begin(), skeletons_.end(), skeleton) != skeletons_.end()) return;
  if (Engine* engine = Engine::Current()) engine->AddSystem(this);
  // Creation order, whatever order they wake in.
  auto at = std::upper_bound(skeletons_.begin(), skeletons_.end(), skeleton,
                             [](const SkeletonAnimation* a, const SkeletonAnimation* b) { return a->serial() < b->serial(); });
  skeletons_.insert(at, skeleton);
}

void SkeletonSystem::Remove(SkeletonAnimation* skeleton) { std::erase(skeletons_, skeleton); }

}  // namespace Corvel::Platform
