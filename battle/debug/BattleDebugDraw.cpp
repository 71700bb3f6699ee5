/*
 * Hooks the debug drawing into the renderer and the scene. The two steps are separate: Install
 * registers a callback that passes the main camera to the enabled drawables, while AddSceneTools
 * creates components for it to draw.
 */
#include "battle/debug/BattleDebugDraw.h"

#include "battle/debug/DebugDrawable.h"
#include "battle/debug/MapGridDraw.h"
#include "battle/debug/MarkerTool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"

namespace Corvel {

using namespace Platform;

int BattleDebugDraw::Install(RenderSystem& renderSystem) {
  return renderSystem.AddOverlayDrawer(OverlayOrder, [](IRenderer& renderer) {
    const Camera* camera = Camera::main();
    if (camera == nullptr) return;
    // A copy: drawing never changes the list, but a component may be destroyed between frames.
    const std::vector<DebugDrawable*> drawables = DebugDrawable::Enabled();
    for (DebugDrawable* drawable : drawables) drawable->DebugDraw(renderer, *camera);
  });
}

void BattleDebugDraw::AddSceneTools(World& world) {
  GameObject* tools = world.CreateGameObject("debug_draw");
  auto* grid = tools->AddComponent<MapGridDraw>();
  // Without a material name MapGridDraw logs an error and draws nothing, so it is set here, before
  // the first frame.
  grid->lineMat = MapGridDraw::DefaultLineMaterial;
  tools->AddComponent<MarkerTool>();
}

}  // namespace Corvel
