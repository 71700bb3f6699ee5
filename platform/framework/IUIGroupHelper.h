// IUIGroupHelper: the per-group hook that turns a group depth into draw order (the game's helper
// sets the group canvas's sorting). A helper is usually a component on the group object; the UI
// component makes one for each group through its helper factory.
#pragma once

namespace Corvel::Platform::Framework {

class IUIGroupHelper {
 public:
  virtual ~IUIGroupHelper() = default;
  virtual void SetDepth(int depth) = 0;
};

}  // namespace Corvel::Platform::Framework
