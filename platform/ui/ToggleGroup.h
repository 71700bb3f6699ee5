// ToggleGroup: keeps at most one of its toggles on. Toggles join it while they are enabled.
// Unless allowSwitchOff, one toggle stays on: when the group starts with none on, its first
// toggle is switched on; with several on, all but the first are switched off.
#pragma once
#include <vector>

#include "platform/engine/Component.h"

namespace Corvel::Platform {

class Toggle;

class ToggleGroup : public Component {
 public:
  ~ToggleGroup() override;

  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

  // The enabled toggles of the group, in the order they joined.
  const std::vector<Toggle*>& toggles() const { return toggles_; }
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  // Switches `toggle` on's rivals off (with their listeners when sendCallback).
  void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
  void SetAllTogglesOff(bool sendCallback = true);
  void EnsureValidState();

  void Deserialize(const nlohmann::ordered_json& fields) override;
  void Start() override { EnsureValidState(); }
  void OnEnable() override { EnsureValidState(); }
  void OnDestroy() override;

 private:
  friend class Toggle;
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  void ForgetMember(Toggle& toggle);
  void DetachMembers();

  bool allowSwitchOff_ = false;
  std::vector<Toggle*> toggles_;  // enabled members
  std::vector<Toggle*> members_;  // every toggle that names this group
};

}  // namespace Corvel::Platform
