// CanvasGroup: alpha and input switches for a whole subtree. Alphas of nested groups multiply;
// any group in the chain that is not interactable makes the widgets below it non-interactable,
// and any that does not block raycasts lets the pointer pass through the graphics below it.
// A group with ignoreParentGroups stops the chain: the groups above it have no effect.
// Disabled CanvasGroup components have no effect.
#pragma once
#include "platform/engine/Component.h"

namespace Corvel::Platform {

class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

  // The combined effect of the groups on an object and its ancestors.
  struct State {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static State EffectiveState(const GameObject& object);
  static float EffectiveAlpha(const GameObject& object) { return EffectiveState(object).alpha; }
  // `inherited` is the state of the parent; gives the state below this group.
  State Apply(const State& inherited) const;

  void Deserialize(const nlohmann::ordered_json& fields) override;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace Corvel::Platform
