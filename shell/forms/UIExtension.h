// UIExtension: opens, finds and closes forms by form id through the form table (DataUI), and
// the fade routines forms use. Single-instance forms are never opened twice: while one is
// loading or open, a second open returns none and drops its user data.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/UserData.h"
#include "platform/engine/Routine.h"
#include "shell/forms/EnumUIForm.h"

namespace Corvel::Platform {
class CanvasGroup;
class Slider;
}  // namespace Corvel::Platform

namespace Corvel::Platform::Framework {
class UIComponent;
}

namespace Corvel::Data {
class UIData;
}

namespace Corvel {

class UGuiForm;

class UIExtension {
 public:
  // Priority of every form load.
  static constexpr int UIFormPriority = 50;

  // Serial of the download form; nothing stores one, so CloseDownloadForm closes nothing.
  static inline std::optional<int> downloadFormId;

  // The serial id the UI component gives, or none (no row, or a single-instance form that is
  // already loading or open).
  static std::optional<int> OpenUIForm(Platform::Framework::UIComponent& uiComponent, EnumUIForm uiFormId,
                                       Platform::UserData userData = {});
  static std::optional<int> OpenUIForm(Platform::Framework::UIComponent& uiComponent, int uiFormId,
                                       Platform::UserData userData = {});

  // An empty group name means any group. Null (without a log) for an id without a row, a
  // group the component lacks, or a form that is not open.
  static UGuiForm* GetUIForm(Platform::Framework::UIComponent& uiComponent, EnumUIForm uiFormId,
                             const std::string& uiGroupName = {});
  static UGuiForm* GetUIForm(Platform::Framework::UIComponent& uiComponent, int uiFormId,
                             const std::string& uiGroupName = {});
  static bool HasUIForm(Platform::Framework::UIComponent& uiComponent, EnumUIForm uiFormId,
                        const std::string& uiGroupName = {});
  static bool HasUIForm(Platform::Framework::UIComponent& uiComponent, int uiFormId,
                        const std::string& uiGroupName = {});

  // Closes the framework form that carries this form logic.
  static void CloseUIForm(Platform::Framework::UIComponent& uiComponent, UGuiForm* uiForm);

  // Moves the group's alpha to `alpha` over `duration` seconds of scaled time; a duration of 0
  // sets it in the first step. Ends early when the group is destroyed.
  static Platform::Routine FadeToAlpha(Platform::CanvasGroup* canvasGroup, float alpha, float duration);
  // The same on a slider's value.
  static Platform::Routine SmoothValue(Platform::Slider* slider, float value, float duration);

  static void OpenDownloadForm(Platform::Framework::UIComponent& uiComponent, Platform::UserData userData = {});
  // Closes the form under downloadFormId when it is loading or open, and clears the field.
  static void CloseDownloadForm(Platform::Framework::UIComponent& uiComponent);

  // True when any of the forms is open; it asks the game's UI component (GameEntry::UI),
  // whatever component is passed.
  static bool HasUIFormsActive(Platform::Framework::UIComponent& uiComponent,
                               const std::vector<EnumUIForm>& guideUiforms);
  // The forms open in all groups.
  static int UIFormsCount(Platform::Framework::UIComponent& uiComponent);

 private:
  // The form row of an id; null when there is none (or no form data at all).
  static const Data::UIData* FindUIData(int uiFormId);
};

}  // namespace Corvel
