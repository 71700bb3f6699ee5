/*
 * Runs one frame from clear to present and keeps it going when a part of it throws. Render begins
 * the frame, draws the world, then runs the overlay drawers with the clip removed before each, and
 * always in the order AddOverlayDrawer keeps in overlays_. Live systems register themselves in a
 * shared list, which Current reads from the back.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/IRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace Corvel::Platform {

namespace {
std::vector<RenderSystem*>& LiveSystems() {
  // A function-local static is built on first use, so a RenderSystem constructed during static
  // initialisation still finds a ready list.
  static std::vector<RenderSystem*> systems;
  return systems;
}
}  // namespace

RenderSystem::RenderSystem(IRenderer* renderer) : renderer_(renderer) { LiveSystems().push_back(this); }

// Erases by pointer wherever it stands, so systems may die in any order and Current falls back to
// the newest survivor.
RenderSystem::~RenderSystem() { std::erase(LiveSystems(), this); }

RenderSystem* RenderSystem::Current() { return LiveSystems().empty() ? nullptr : LiveSystems().back(); }

int RenderSystem::AddOverlayDrawer(int order, OverlayDrawer drawer) {
  const int id = nextOverlayId_++;
  Overlay overlay{order, id, std::move(drawer)};
  // upper_bound lands after entries of equal order: adding order 10 to 0, 10, 20 puts the new one
  // third.
  auto at = std::upper_bound(overlays_.begin(), overlays_.end(), overlay,
                             [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
  overlays_.insert(at, std::move(overlay));
  return id;
}

void RenderSystem::RemoveOverlayDrawer(int id) {
  std::erase_if(overlays_, [id](const Overlay& o) { return o.id == id; });
}

void RenderSystem::DrawWorld(IRenderer& renderer) {
  Camera* camera = Camera::main();
  World* world = World::Current();
  if (!camera || !world) return;
  std::vector<SpriteRenderer*> sprites;
  for (SpriteRenderer* sprite : world->FindObjectsOfType<SpriteRenderer>())
    if (sprite->IsActiveAndEnabled()) sprites.push_back(sprite);
  // The stable sort keeps sprites of equal sortingOrder in the order the world returned them, so
  // they do not swap depth through sorting.
  std::stable_sort(sprites.begin(), sprites.end(),
                   [](const SpriteRenderer* a, const SpriteRenderer* b) { return a->sortingOrder() < b->sortingOrder(); });
  for (SpriteRenderer* sprite : sprites) sprite->Draw(renderer, *camera);
}

void RenderSystem::Render() {
  if (!renderer_) return;
  IRenderer& renderer = *renderer_;
  Camera* camera = Camera::main();
  renderer.BeginFrame(camera ? camera->backgroundColor() : fallbackBackground_);
  // A failure in the world is logged and the frame goes on, so overlays still draw and BeginFrame
  // still gets its EndFrame.
  try {
    DrawWorld(renderer);
  } catch (const std::exception& error) {
    Log::Error("Drawing the world failed: {0}", error.what());
  }
  // Drawers may add or remove drawers while they run: this frame runs the ones present when it
  // began that are still present when their turn comes.
  std::vector<int> ids;
  // Ids are collected rather than iterators or pointers, which a drawer that adds or removes
  // overlays would invalidate.
  for (const Overlay& overlay : overlays_) ids.push_back(overlay.id);
  for (int id : ids) {
    auto found = std::find_if(overlays_.begin(), overlays_.end(), [id](const Overlay& o) { return o.id == id; });
    if (found == overlays_.end()) continue;
    OverlayDrawer drawer = found->drawer;  // a copy: the list may change under the call
    try {
      renderer.SetClipRect(std::nullopt);
      drawer(renderer);
    } catch (const std::exception& error) {
      Log::Error("Overlay drawer {0} failed: {1}", id, error.what());
    }
  }
  renderer.SetClipRect(std::nullopt);
  renderer.EndFrame();
  ++framesRendered_;
}

}  // namespace Corvel::Platform
