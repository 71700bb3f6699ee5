/*
 * Keeps an on/off value in step with its graphic, its listeners and an optional group. Changes by
 * tap or setter meet in Set, which lets an active group overrule switching off before the graphic
 * and listeners hear the result. The group holds raw pointers to its toggles, so leaving it on
 * destruction is essential.
 */
#include "platform/ui/Toggle.h"

#include <array>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/JsonMath.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/JsonEnum.h"
#include "platform/ui/TemplateReference.h"
#include "platform/ui/ToggleGroup.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(Toggle)

namespace {
constexpr std::array<const char*, 2> kToggleTransitionNames = {"None", "Fade"};
}  // namespace

// Covers a toggle deleted without OnDestroy, which otherwise has already cleared group_.
Toggle::~Toggle() {
  if (group_) group_->ForgetMember(*this);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group == group_) return;
  if (group_) group_->ForgetMember(*this);
  group_ = group;
  if (!group_) return;
  group_->members_.push_back(this);
  // A disabled toggle joins as a member only; OnEnable registers it later.
  if (IsActiveAndEnabled()) {
    group_->RegisterToggle(*this);
    if (isOn_ && group_->IsActiveAndEnabled()) group_->NotifyToggleOn(*this);
  }
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  PlayEffect();
}

void Toggle::Set(bool value, bool sendCallback) {
  if (isOn_ == value) return;
  isOn_ = value;
  if (group_ && group_->IsActiveAndEnabled() && IsActiveAndEnabled()) {
    // Tapping off the only toggle that is on, in a group without allowSwitchOff, sets isOn_ false,
    // finds none on, and restores true; listeners then get true.
    if (isOn_ || (!group_->AnyTogglesOn() && !group_->allowSwitchOff())) {
      isOn_ = true;
      group_->NotifyToggleOn(*this, sendCallback);
    }
  }
  PlayEffect();
  if (sendCallback) onValueChanged_.Invoke(isOn_);
}

void Toggle::PlayEffect() {
  if (Graphic* shown = graphic_.Get()) shown->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (group_) {
    group_->RegisterToggle(*this);
    if (isOn_ && group_->IsActiveAndEnabled()) group_->NotifyToggleOn(*this);
  }
  PlayEffect();
}

// Membership and group_ stay, so OnEnable can register again.
void Toggle::OnDisable() {
  if (group_) group_->UnregisterToggle(*this);
  Selectable::OnDisable();
}

void Toggle::OnDestroy() {
  if (group_) group_->ForgetMember(*this);
  group_ = nullptr;
}

void Toggle::Deserialize(const nlohmann::ordered_json& fields) {
  Selectable::Deserialize(fields);
  isOn_ = ReadBool(fields, "isOn", isOn_);
  toggleTransition_ = ReadEnum(fields, "toggleTransition", kToggleTransitionNames, toggleTransition_);
}

void Toggle::OnTemplateLinked(const nlohmann::ordered_json& fields) {
  Selectable::OnTemplateLinked(fields);
  if (Graphic* graphic = TemplateReference::ReadComponent<Graphic>(*this, fields, "graphic")) SetGraphic(graphic);
  if (ToggleGroup* group = TemplateReference::ReadComponent<ToggleGroup>(*this, fields, "group")) SetGroup(group);
  // Added after SetGroup, so joining the group does not run the template's calls.
  for (auto& call : TemplateReference::ReadPersistentCalls(*this, fields, "onValueChanged"))
    onValueChanged_.AddPersistentListener(std::move(call));
  PlayEffect();
}

}  // namespace Corvel::Platform
