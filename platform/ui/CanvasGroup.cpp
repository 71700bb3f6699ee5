/*
 * Combines the CanvasGroups above an object into one State. Apply is the single step from parent
 * to child; EffectiveState collects the chain upwards and then applies it from the outermost group
 * down.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/Transform.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(CanvasGroup)

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

CanvasGroup::State CanvasGroup::Apply(const State& inherited) const {
  // Ignoring parents means starting from the neutral state. Alpha 0.5 under a group of alpha 0.5
  // gives 0.25, or 0.5 when the inner group ignores its parents.
  State below = ignoreParentGroups_ ? State{} : inherited;
  below.alpha *= alpha_;
  below.interactable = below.interactable && interactable_;
  below.blocksRaycasts = below.blocksRaycasts && blocksRaycasts_;
  return below;
}

CanvasGroup::State CanvasGroup::EffectiveState(const GameObject& object) {
  // Groups from the object upwards, up to the first that ignores its parents.
  std::vector<const CanvasGroup*> chain;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    const auto* group = t->gameObject().GetComponent<CanvasGroup>();
    // A disabled group is passed over before its ignoreParentGroups_ is looked at, so it cannot
    // end the chain.
    if (!group || !group->enabled()) continue;
    chain.push_back(group);
    if (group->ignoreParentGroups_) break;
  }
  State state;
  // The ignoring group, if any, is last in the chain and must be applied first; applied later, it
  // would discard the groups below it.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = (*it)->Apply(state);
  return state;
}

void CanvasGroup::Deserialize(const nlohmann::ordered_json& fields) {
  SetAlpha(ReadFloat(fields, "alpha", alpha_));
  interactable_ = ReadBool(fields, "interactable", interactable_);
  blocksRaycasts_ = ReadBool(fields, "blocksRaycasts", blocksRaycasts_);
  ignoreParentGroups_ = ReadBool(fields, "ignoreParentGroups", ignoreParentGroups_);
}

}  // namespace Corvel::Platform
