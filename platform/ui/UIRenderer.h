// UIRenderer: draws the UI over the world. Every graphic of every active canvas is drawn in
// CanvasGraphicList order (canvases by sortingOrder, then hierarchy order), with the alpha of
// its canvas groups and clipped to its masks and scroll views through IRenderer::SetClipRect.
// Canvas space (y up) is converted to renderer pixels (y down) through each root canvas.
// Attach registers it as an overlay drawer of a RenderSystem; Draw can also be called directly
// with any renderer (tests, screenshots).
#pragma once

namespace Corvel::Platform {

class IRenderer;
class RenderSystem;
class World;

class UIRenderer {
 public:
  // Overlay order of the UI among the render system's overlay drawers.
  static constexpr int kOverlayOrder = 100;

  UIRenderer() = default;
  ~UIRenderer();
  UIRenderer(const UIRenderer&) = delete;
  UIRenderer& operator=(const UIRenderer&) = delete;

  // Registers with `system` (RenderSystem::Current() when null); false when there is none.
  bool Attach(RenderSystem* system = nullptr, int order = kOverlayOrder);
  void Detach();
  bool attached() const { return system_ != nullptr; }

  // Draws the UI of `world` (World::Current() when null) into the renderer's current frame.
  // Returns the number of graphics drawn.
  int Draw(IRenderer& renderer, const World* world = nullptr) const;

 private:
  RenderSystem* system_ = nullptr;
  int drawerId_ = 0;
};

}  // namespace Corvel::Platform
