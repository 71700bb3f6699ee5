/*
 * Works over two lists of raw pointers: the enabled toggles, which every query and switch reads,
 * and the wider list of toggles that name the group, which matters when the group goes away.
 * Toggle, as a friend, reaches the private calls that join and leave. EnsureValidState runs on
 * Start and on OnEnable to bring the enabled toggles back to the group's rule.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/JsonMath.h"
#include "platform/ui/Toggle.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(ToggleGroup)

ToggleGroup::~ToggleGroup() { DetachMembers(); }

void ToggleGroup::OnDestroy() { DetachMembers(); }

// Clears the back pointer of disabled members too, so no toggle is left pointing at a dead group.
// OnDestroy and the destructor both call it; a repeat on empty lists does nothing.
void ToggleGroup::DetachMembers() {
  for (Toggle* toggle : members_) toggle->group_ = nullptr;
  members_.clear();
  toggles_.clear();
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroup::ForgetMember(Toggle& toggle) {
  UnregisterToggle(toggle);
  std::erase(members_, &toggle);
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* toggle : toggles_)
    if (toggle->isOn()) on.push_back(toggle);
  return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (Toggle* toggle : toggles_)
    if (toggle->isOn()) return toggle;
  return nullptr;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
  const auto others = toggles_;  // listeners may change the group
  for (Toggle* other : others) {
    if (other == &toggle) continue;
    if (sendCallback)
      other->SetIsOn(false);
    else
      other->SetIsOnWithoutNotify(false);
  }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool allowed = allowSwitchOff_;
  // Raised only while the loop runs and put back after it, so code run by these switches sees that
  // every toggle may be off.
  allowSwitchOff_ = true;
  const auto all = toggles_;
  for (Toggle* toggle : all) {
    if (sendCallback)
      toggle->SetIsOn(false);
    else
      toggle->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff_ = allowed;
}

void ToggleGroup::EnsureValidState() {
  if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) {
    Toggle* first = toggles_.front();
    first->SetIsOn(true);
    NotifyToggleOn(*first);
  }
  // Read again after the step above, whose listeners may have changed what is on. This part
  // ignores allowSwitchOff_: with A, B and C joined in that order and B and C on, B stays and C
  // goes off.
  const auto on = ActiveToggles();
  if (on.size() > 1) {
    Toggle* keep = GetFirstActiveToggle();
    for (Toggle* toggle : on)
      if (toggle != keep) toggle->SetIsOn(false);
  }
}

void ToggleGroup::Deserialize(const nlohmann::ordered_json& fields) {
  allowSwitchOff_ = ReadBool(fields, "allowSwitchOff", allowSwitchOff_);
}

}  // namespace Corvel::Platform
