// SdkTestPageLaunch: `corvel --sdk-test-page` starts the publisher SDK's test page in its own
// test scene (the SDK core with the in-process platform library, and the page) instead of the game.
#pragma once
#include <string>

namespace CLI {
class App;
}
namespace Corvel::Platform {
class Engine;
class RenderSystem;
}  // namespace Corvel::Platform

namespace Corvel {

class SdkTestPageLaunch {
 public:
  static constexpr const char* SceneAsset = "Assets/GameMain/Scenes/SdkTestPage/SdkTestPage.scene";

  void AddTo(CLI::App& cli);
  bool requested() const { return requested_; }
  // Builds the test scene into the engine's world; `renderSystem` (a window) also draws the page.
  // False (logged) when the scene can not be read.
  bool Build(Platform::Engine& engine, Platform::RenderSystem* renderSystem) const;

 private:
  bool requested_ = false;
};

}  // namespace Corvel
