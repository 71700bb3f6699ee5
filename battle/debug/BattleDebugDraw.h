// BattleDebugDraw: the debug drawing of `corvel --debug-draw` (off by default). It draws every
// enabled DebugDrawable through the main camera over the world and under the UI, and puts a
// MapGridDraw (the world grid with the cell under the mouse) and a MarkerTool at the world
// origin on the scene.
#pragma once

namespace Corvel::Platform {
class RenderSystem;
class World;
}  // namespace Corvel::Platform

namespace Corvel {

class BattleDebugDraw {
 public:
  // Under the UI's overlays (which draw from order 0 up).
  static constexpr int OverlayOrder = -100;

  // Registers the overlay; returns its id (for RemoveOverlayDrawer).
  static int Install(Platform::RenderSystem& renderSystem);
  // The grid and a marker on a scene object "debug_draw" of the world.
  static void AddSceneTools(Platform::World& world);
};

}  // namespace Corvel
