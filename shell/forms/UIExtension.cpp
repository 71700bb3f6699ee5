/*
 * Turns form ids into UI component calls: the id's table row gives an asset path, and that path is
 * the key for opening a form and for finding it again. The enum overloads cast and forward to the
 * int ones, and HasUIForm rests on GetUIForm. FadeToAlpha and SmoothValue share Blend, moving one
 * step per frame and checking their component again after each wait.
 */
#include "shell/forms/UIExtension.h"

#include <algorithm>

#include "data/modules/DataUI.h"
#include "platform/core/Log.h"
#include "platform/engine/Time.h"
#include "platform/framework/UIComponent.h"
#include "platform/framework/UIForm.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Slider.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/forms/UGuiForm.h"

namespace Corvel {

using Platform::Framework::UIComponent;

namespace {

// One step of a timed move from `start` to `target`: the share of the duration already past.
float Blend(float start, float target, float elapsed, float duration) {
  // The clamp stops a long last frame from overshooting. From 1 to 0 over 0.5 seconds, 0.25
  // elapsed gives 0.5, and 0.6 elapsed gives 0 rather than -0.2. The duration must be above zero;
  // the callers' loops are not entered otherwise.
  return start + std::clamp(elapsed / duration, 0.0f, 1.0f) * (target - start);
}

}  // namespace

const Data::UIData* UIExtension::FindUIData(int uiFormId) {
  // The data component may not be set up yet; callers then see the same null as for an id without
  // a row.
  if (GameEntry::Data == nullptr) return nullptr;
  const Data::DataUI* dataUI = GameEntry::Data->GetData<Data::DataUI>();
  return dataUI != nullptr ? dataUI->GetUIData(uiFormId) : nullptr;
}

std::optional<int> UIExtension::OpenUIForm(UIComponent& uiComponent, EnumUIForm uiFormId,
                                           Platform::UserData userData) {
  return OpenUIForm(uiComponent, static_cast<int>(uiFormId), std::move(userData));
}

std::optional<int> UIExtension::OpenUIForm(UIComponent& uiComponent, int uiFormId, Platform::UserData userData) {
  const Data::UIData* uiData = FindUIData(uiFormId);
  if (uiData == nullptr) {
    Platform::Log::Warning("Can not load UI form '{0}' from data table.", uiFormId);
    return std::nullopt;
  }
  const std::string assetName(uiData->AssetPath());
  // The check goes by asset path, not by id, so two rows that share a path block each other when
  // the requested row is single-instance. Loading is asked separately from open, which covers a
  // second request made before the first load has finished.
  if (!uiData->AllowMultiInstance()) {
    if (uiComponent.IsLoadingUIForm(assetName)) return std::nullopt;
    if (uiComponent.HasUIForm(assetName)) return std::nullopt;
  }
  // A row without group data passes an empty group name on to the UI component.
  const std::string groupName = uiData->UIGroupData() != nullptr ? std::string(uiData->UIGroupData()->Name()) : std::string();
  return uiComponent.OpenUIForm(assetName, groupName, UIFormPriority, uiData->PauseCoveredUIForm(),
                                std::move(userData));
}

UGuiForm* UIExtension::GetUIForm(UIComponent& uiComponent, EnumUIForm uiFormId, const std::string& uiGroupName) {
  return GetUIForm(uiComponent, static_cast<int>(uiFormId), uiGroupName);
}

UGuiForm* UIExtension::GetUIForm(UIComponent& uiComponent, int uiFormId, const std::string& uiGroupName) {
  const Data::UIData* uiData = FindUIData(uiFormId);
  if (uiData == nullptr) return nullptr;
  Platform::Framework::UIForm* uiForm = nullptr;
  if (uiGroupName.empty()) {
    uiForm = uiComponent.GetUIForm(std::string(uiData->AssetPath()));
  } else {
    Platform::Framework::UIGroup* uiGroup = uiComponent.GetUIGroup(uiGroupName);
    if (uiGroup == nullptr) return nullptr;
    uiForm = uiGroup->GetUIForm(std::string(uiData->AssetPath()));
  }
  // A form whose logic is not a UGuiForm also gives null, so HasUIForm reports false for it even
  // though the framework has it open.
  return uiForm != nullptr ? dynamic_cast<UGuiForm*>(uiForm->Logic()) : nullptr;
}

bool UIExtension::HasUIForm(UIComponent& uiComponent, EnumUIForm uiFormId, const std::string& uiGroupName) {
  return GetUIForm(uiComponent, uiFormId, uiGroupName) != nullptr;
}

bool UIExtension::HasUIForm(UIComponent& uiComponent, int uiFormId, const std::string& uiGroupName) {
  return GetUIForm(uiComponent, uiFormId, uiGroupName) != nullptr;
}

void UIExtension::CloseUIForm(UIComponent& uiComponent, UGuiForm* uiForm) {
  // Logic not attached to a framework form has nothing to close, so it is logged and ignored like
  // a null pointer.
  if (uiForm == nullptr || uiForm->UIForm() == nullptr) {
    Platform::Log::Error("UI form is invalid.");
    return;
  }
  uiComponent.CloseUIForm(uiForm->UIForm());
}

Platform::Routine UIExtension::FadeToAlpha(Platform::CanvasGroup* canvasGroup, float alpha, float duration) {
  Platform::ComponentRef<Platform::CanvasGroup> group(canvasGroup);
  if (!group) co_return;
  const float start = group->alpha();
  float elapsed = 0;
  while (elapsed < duration) {
    // Time is added before the first wait, so the first step already moves the alpha by one
    // frame's share.
    elapsed += Platform::Time::deltaTime();
    group->SetAlpha(Blend(start, alpha, elapsed, duration));
    co_await Platform::WaitForEndOfFrame{};
    // The group can be destroyed while the routine waits, so the reference is tested before the
    // next use; without this the loop would go through a dead component.
    if (!group) co_return;
  }
  // Lands exactly on the requested alpha, free of rounding in Blend, and does the whole job when
  // the duration is zero or negative.
  group->SetAlpha(alpha);
}

Platform::Routine UIExtension::SmoothValue(Platform::Slider* slider, float value, float duration) {
  Platform::ComponentRef<Platform::Slider> target(slider);
  if (!target) co_return;
  // The start is read once, so a value set on the slider by other code during the move is
  // overwritten by the next step.
  const float start = target->value();
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += Platform::Time::deltaTime();
    target->SetValue(Blend(start, value, elapsed, duration));
    co_await Platform::WaitForEndOfFrame{};
    if (!target) co_return;
  }
  target->SetValue(value);
}

void UIExtension::OpenDownloadForm(UIComponent&, Platform::UserData) {}

void UIExtension::CloseDownloadForm(UIComponent& uiComponent) {
  if (!downloadFormId.has_value()) return;
  const int serialId = *downloadFormId;
  // The serial may belong to a form that has since closed, so it is tested first; the field is
  // cleared in either case.
  if (uiComponent.IsLoadingUIForm(serialId) || uiComponent.HasUIForm(serialId)) uiComponent.CloseUIForm(serialId);
  downloadFormId.reset();
}

bool UIExtension::HasUIFormsActive(UIComponent&, const std::vector<EnumUIForm>& guideUiforms) {
  if (GameEntry::UI == nullptr) return false;
  // An empty list gives false. The test goes through GetUIForm with no group name, so the group a
  // form sits in does not matter.
  return std::any_of(guideUiforms.begin(), guideUiforms.end(),
                     [](EnumUIForm id) { return HasUIForm(*GameEntry::UI, id); });
}

int UIExtension::UIFormsCount(UIComponent& uiComponent) {
  int count = 0;
  for (const Platform::Framework::UIGroup* group : uiComponent.GetAllUIGroups()) count += group->UIFormCount();
  return count;
}

}  // namespace Corvel
