/*
 * Keeps a list of GUI clients, lets them record into one draw list late in the frame, and replays
 * that list from an overlay drawer. LateUpdate fills frame_ and the callback installed by Attach
 * reads it, so the two halves meet only in that member. Clients are held as raw pointers and not
 * owned, so one must be removed before it is destroyed.
 */
#include "platform/ui/ImmediateGUISystem.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/GUI.h"

namespace Corvel::Platform {

ImmediateGUISystem& ImmediateGUISystem::Instance() {
  static ImmediateGUISystem system;
  return system;
}

void ImmediateGUISystem::AddClient(IGUIClient* client) {
  if (!client || std::find(clients_.begin(), clients_.end(), client) != clients_.end()) return;
  clients_.push_back(client);
  if (Engine* engine = Engine::Current()) engine->AddSystem(this);
}

void ImmediateGUISystem::RemoveClient(IGUIClient* client) {
  std::erase(clients_, client);
  // LateUpdate returns early without clients, so the last recording has to be cleared here or the
  // drawer would go on showing it.
  if (clients_.empty()) {
    frame_.Clear();
    GUI::ResetState();
  }
}

bool ImmediateGUISystem::Attach(RenderSystem* system) {
  // Dropping the earlier drawer first keeps a second Attach from leaving two registered.
  Detach();
  system_ = system ? system : RenderSystem::Current();
  if (!system_) return false;
  drawerId_ = system_->AddOverlayDrawer(kOverlayOrder, [this](IRenderer& renderer) { frame_.Draw(renderer); });
  return true;
}

void ImmediateGUISystem::Detach() {
  if (system_) system_->RemoveOverlayDrawer(drawerId_);
  system_ = nullptr;
  drawerId_ = 0;
}

void ImmediateGUISystem::LateUpdate() {
  if (clients_.empty()) return;
  GUI::BeginFrame(frame_, Input::Current().FrameEvents(), Screen::Current().height());
  // The loop runs over a copy because OnGUI may add or remove clients. One added now waits for the
  // next frame, and one removed by an earlier client is skipped by the lookup below.
  std::vector<IGUIClient*> clients = clients_;
  for (IGUIClient* client : clients) {
    if (std::find(clients_.begin(), clients_.end(), client) == clients_.end()) continue;
    try {
      client->OnGUI();
    } catch (const std::exception& e) {
      Log::Error("OnGUI threw: {0}", e.what());
    }
  }
  GUI::EndFrame();
}

}  // namespace Corvel::Platform
