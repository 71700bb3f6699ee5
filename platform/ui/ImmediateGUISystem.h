// ImmediateGUISystem: runs the immediate-mode GUI once a frame. In the LateUpdate phase it gives
// the GUI this frame's pointer events and calls every registered client's OnGUI, in registration
// order, recording one GUIDrawList; attached to a render system it draws that list over the UI.
// The shared instance joins the current engine's systems when a client registers.
#pragma once
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/ui/GUIDrawList.h"
#include "platform/ui/IGUIClient.h"

namespace Corvel::Platform {

class RenderSystem;

class ImmediateGUISystem : public EngineSystem {
 public:
  static constexpr int kOverlayOrder = 500;  // over the UI (100)

  static ImmediateGUISystem& Instance();

  void AddClient(IGUIClient* client);
  void RemoveClient(IGUIClient* client);
  int clientCount() const { return static_cast<int>(clients_.size()); }

  // Draws the recorded frames through `system`'s renderer (RenderSystem::Current() when null).
  bool Attach(RenderSystem* system = nullptr);
  void Detach();

  // The last frame's recording.
  const GUIDrawList& lastFrame() const { return frame_; }

  void LateUpdate() override;

 private:
  std::vector<IGUIClient*> clients_;
  GUIDrawList frame_;
  RenderSystem* system_ = nullptr;
  int drawerId_ = 0;
};

}  // namespace Corvel::Platform
