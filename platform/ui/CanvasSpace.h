// CanvasSpace: the mapping between one root canvas's world space (y up) and screen pixels
// (y up, as Input reports them) and renderer pixels (y down, as IRenderer draws). Root canvases
// are placed so world units are screen pixels, but the mapping is taken from the canvas rect
// itself, so a canvas placed differently still maps onto the whole screen.
#pragma once
#include "platform/engine/Math.h"

namespace Corvel::Platform {

class GameObject;

class CanvasSpace {
 public:
  // World units are screen pixels (objects outside any canvas).
  CanvasSpace();
  // `rootWorldRect` is the root canvas's world rect, `rootLocalRect` its local rect.
  CanvasSpace(const Rect& rootWorldRect, const Rect& rootLocalRect, Vector2 screenSize);

  // The space of the root canvas that the object draws in.
  static CanvasSpace Of(const GameObject& object);

  Vector2 WorldToScreen(Vector2 world) const;
  Vector2 ScreenToWorld(Vector2 screen) const;
  Rect WorldToScreen(const Rect& world) const;
  // Point in the root canvas's own space (canvas units, origin at its pivot).
  Vector2 ScreenToCanvas(Vector2 screen) const;
  Vector2 CanvasToScreen(Vector2 canvas) const;
  // Screen pixels (y up) to a renderer of the given size (y down).
  Rect ScreenToRenderer(const Rect& screen, float rendererWidth, float rendererHeight) const;
  Vector2 ScreenToRenderer(Vector2 screen, float rendererWidth, float rendererHeight) const;

  Vector2 screenSize() const { return screenSize_; }
  // Screen pixels per world unit, per axis.
  Vector2 worldToScreenScale() const;

 private:
  Rect world_;
  Rect local_;
  Vector2 screenSize_;
};

}  // namespace Corvel::Platform
