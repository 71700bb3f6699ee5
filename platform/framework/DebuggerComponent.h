// DebuggerComponent: stand-in for the framework's in-game debugger window. It only
// records whether the window would be shown; nothing is drawn.
#pragma once
#include <string>

#include "platform/core/UserData.h"
#include "platform/framework/FrameworkComponent.h"

namespace Corvel::Platform::Framework {

class DebuggerComponent : public FrameworkComponent {
 public:
  bool activeWindow() const { return activeWindow_; }
  void SetActiveWindow(bool active) { activeWindow_ = active; }

 private:
  bool activeWindow_ = false;
};

}  // namespace Corvel::Platform::Framework
