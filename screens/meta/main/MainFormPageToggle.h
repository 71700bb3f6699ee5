// MainFormPageToggle: one page toggle of the main form's bottom bar with the children the form
// drives: the icon that rises while the toggle is on, the guide finger's target, the red point,
// the lock cover with its button, and the toggle's own canvas, whose sorting order goes up by
// one while the toggle is on so it draws over its neighbours. The raise is kept as a state, so
// showing "on" twice (the form's opening does so after the toggle's own handler) raises once.
#pragma once
#include "platform/engine/Math.h"

namespace Corvel::Platform {
class Button;
class Canvas;
class GameObject;
class Toggle;
class Transform;
}  // namespace Corvel::Platform

namespace Corvel {

class MainFormPageToggle {
 public:
  static constexpr Platform::Vector3 IconOnPosition{0, 14.5f, 0};
  static constexpr Platform::Vector3 IconOffPosition{0, 0, 0};

  // Finds the children under the toggle's object; a missing one stays null and is skipped.
  void Bind(Platform::Toggle* toggleWidget);

  // The look of a change to on or off: sorting order one above / back at the layout's, and the
  // icon's position.
  void ShowSwitched(bool isOn);
  // The toggle is usable only when unlocked; the cover shows only when locked.
  void SetLocked(bool locked);
  void SetRedPoint(bool lit);

  Platform::Toggle* toggle = nullptr;
  Platform::Transform* icon = nullptr;
  Platform::Transform* background = nullptr;
  Platform::GameObject* redPoint = nullptr;
  Platform::GameObject* unlockMask = nullptr;
  Platform::Button* lockButton = nullptr;
  Platform::Canvas* canvas = nullptr;
  bool raised = false;
};

}  // namespace Corvel
