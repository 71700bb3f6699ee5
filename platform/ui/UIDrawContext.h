// UIDrawContext: what a graphic needs to draw itself: the renderer, the mapping from its
// canvas's world space to renderer pixels, and the alpha of the canvas groups above it.
#pragma once
#include "platform/engine/Math.h"
#include "platform/ui/CanvasSpace.h"

namespace Corvel::Platform {

class IRenderer;

class UIDrawContext {
 public:
  UIDrawContext(IRenderer& renderer, const CanvasSpace& space, float groupAlpha)
      : renderer_(&renderer), space_(space), groupAlpha_(groupAlpha) {}

  IRenderer& renderer() const { return *renderer_; }
  const CanvasSpace& space() const { return space_; }
  float groupAlpha() const { return groupAlpha_; }

  // World rect (y up) to renderer pixels (y down).
  Rect ToRenderer(const Rect& worldRect) const;
  Vector2 ToRenderer(Vector2 worldPoint) const;
  // Renderer pixels per world unit, per axis.
  Vector2 rendererScale() const;

 private:
  IRenderer* renderer_;
  CanvasSpace space_;
  float groupAlpha_;
};

}  // namespace Corvel::Platform
