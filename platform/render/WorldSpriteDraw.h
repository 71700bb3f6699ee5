// WorldSpriteDraw: puts a sprite or a rectangle of the world on the renderer through a camera,
// the way SpriteRenderer does (pivot on a world point, world size, turn, mirror), for the world
// drawables that compute their own placement (skeleton poses, health-bar trails).
#pragma once
#include "platform/engine/Math.h"

namespace Corvel::Platform {

class Camera;
class IRenderer;
struct Sprite;

class WorldSpriteDraw {
 public:
  struct Placement {
    Vector3 pivot;      // world point the sprite's pivot sits on
    Vector2 size;       // world units, positive
    float rotation = 0;  // degrees, counter-clockwise
    bool mirrorX = false;
    bool mirrorY = false;
  };

  // False when nothing was drawn (no size, off screen).
  static bool Draw(IRenderer& renderer, const Camera& camera, const Sprite& sprite, const Placement& placement,
                   Color tint);
  // Screen point (renderer pixels, y down) of a world point.
  static Vector2 ToRenderer(IRenderer& renderer, const Camera& camera, Vector3 world);
  // Renderer pixels per world unit (x, y).
  static Vector2 PixelsPerUnit(IRenderer& renderer, const Camera& camera);
};

}  // namespace Corvel::Platform
