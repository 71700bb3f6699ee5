// RenderSystem: draws a frame in the engine's Render phase. It clears to the main camera's
// background, draws the world's active SpriteRenderers by sortingOrder through that camera,
// then calls the overlay drawers (the UI registers one) by ascending order, and presents.
// Without a renderer it does nothing; without a camera only the overlays are drawn.
#pragma once
#include <functional>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Math.h"

namespace Corvel::Platform {

class IRenderer;

class RenderSystem : public EngineSystem {
 public:
  using OverlayDrawer = std::function<void(IRenderer&)>;

  // The renderer is not owned and may be set later.
  explicit RenderSystem(IRenderer* renderer = nullptr);
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // The most recently created render system still alive; null when none.
  static RenderSystem* Current();

  IRenderer* renderer() const { return renderer_; }
  void SetRenderer(IRenderer* renderer) { renderer_ = renderer; }

  // Equal orders run in the order they were added. Returns an id for RemoveOverlayDrawer.
  int AddOverlayDrawer(int order, OverlayDrawer drawer);
  void RemoveOverlayDrawer(int id);

  // Background when there is no camera.
  void SetFallbackBackground(Color color) { fallbackBackground_ = color; }

  // Last in the Render phase, so other systems settle before the frame is drawn.
  int Order() const override { return 1000; }
  void Render() override;
  // The world part of a frame, for callers composing their own frames.
  void DrawWorld(IRenderer& renderer);

  int framesRendered() const { return framesRendered_; }

 private:
  struct Overlay {
    int order;
    int id;
    OverlayDrawer drawer;
  };
  IRenderer* renderer_;
  std::vector<Overlay> overlays_;  // kept sorted by order, then id
  int nextOverlayId_ = 1;
  int framesRendered_ = 0;
  Color fallbackBackground_ = Color::Black();
};

}  // namespace Corvel::Platform
