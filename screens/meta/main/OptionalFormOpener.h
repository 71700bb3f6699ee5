// OptionalFormOpener: opens a form by id only when its layout is in the game package. Some pages
// the main form and the battle page lead to (daily tasks, settings, pass, ...) come with later
// builds; until then a tap on their button is logged and changes nothing, instead of a failed
// load in the log on every tap.
#pragma once
#include <functional>
#include <optional>

#include "platform/core/UserData.h"
#include "shell/forms/EnumUIForm.h"

namespace Corvel {

class OptionalFormOpener {
 public:
  // True when the form table has the id and the package holds its layout.
  static bool IsBuilt(EnumUIForm uiFormId);
  // The serial of the opened form; none when the form is not built (logged at info level), or
  // when the framework does not open it (a single-instance form already open or loading).
  static std::optional<int> Open(EnumUIForm uiFormId, Platform::UserData userData = {});
  // The same with the user data made only when the form is built (pooled parameter records).
  static std::optional<int> OpenWith(EnumUIForm uiFormId, const std::function<Platform::UserData()>& makeUserData);
};

}  // namespace Corvel
