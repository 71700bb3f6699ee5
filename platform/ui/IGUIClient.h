// IGUIClient: something that draws with the immediate-mode GUI once a frame (OnGUI), through
// the GUI calls, while registered with the ImmediateGUISystem.
#pragma once

namespace Corvel::Platform {

class IGUIClient {
 public:
  virtual ~IGUIClient() = default;
  virtual void OnGUI() = 0;
};

}  // namespace Corvel::Platform
