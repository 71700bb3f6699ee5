/*
 * Draws a sprite at a given world placement for callers that supply their own size, rotation,
 * mirroring and tint. Draw finds the sprite's centre from its pivot, then uses ToRenderer for the
 * position and PixelsPerUnit for the size; both apply the same screen-to-renderer ratios, so they
 * must change together.
 */
#include "platform/render/WorldSpriteDraw.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/IRenderer.h"
#include "platform/render/Sprite.h"

namespace Corvel::Platform {

// The axes are scaled separately: a 960x1080 renderer for a 1920x1080 screen turns 100 pixels per
// unit into (50, 100). A screen without size counts as ratio 1.
Vector2 WorldSpriteDraw::PixelsPerUnit(IRenderer& renderer, const Camera& camera) {
  const Screen& screen = Screen::Current();
  const float toX = screen.width() > 0 ? static_cast<float>(renderer.width()) / screen.width() : 1.0f;
  const float toY = screen.height() > 0 ? static_cast<float>(renderer.height()) / screen.height() : 1.0f;
  return {camera.pixelsPerUnit() * toX, camera.pixelsPerUnit() * toY};
}

Vector2 WorldSpriteDraw::ToRenderer(IRenderer& renderer, const Camera& camera, Vector3 world) {
  const Screen& screen = Screen::Current();
  const float toX = screen.width() > 0 ? static_cast<float>(renderer.width()) / screen.width() : 1.0f;
  const float toY = screen.height() > 0 ? static_cast<float>(renderer.height()) / screen.height() : 1.0f;
  const Vector3 point = camera.WorldToScreenPoint(world);
  // Screen y grows upwards and renderer y downwards, so screen y 0 lands on the renderer's full
  // height.
  return {point.x * toX, static_cast<float>(renderer.height()) - point.y * toY};
}

bool WorldSpriteDraw::Draw(IRenderer& renderer, const Camera& camera, const Sprite& sprite, const Placement& p,
                           Color tint) {
  // The result tells whether DrawSprite was called; empty sizes and fully transparent tints end
  // here.
  if (p.size.x <= 0 || p.size.y <= 0 || tint.a <= 0) return false;
  // Centre of the sprite relative to its pivot, mirrored with it, then turned.
  Vector2 offset((0.5f - sprite.pivot.x) * p.size.x * (p.mirrorX ? -1.0f : 1.0f),
                 (0.5f - sprite.pivot.y) * p.size.y * (p.mirrorY ? -1.0f : 1.0f));
  const float radians = p.rotation * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians), s = std::sin(radians);
  offset = {offset.x * c - offset.y * s, offset.x * s + offset.y * c};
  const Vector2 centre = ToRenderer(renderer, camera, p.pivot + Vector3(offset));
  const Vector2 ppu = PixelsPerUnit(renderer, camera);
  const float w = p.size.x * ppu.x, h = p.size.y * ppu.y;
  // Half the diagonal bounds the sprite at any angle: 30x40 pixels reach 25 from the centre.
  const float reach = 0.5f * std::sqrt(w * w + h * h);
  if (centre.x + reach < 0 || centre.x - reach > renderer.width() || centre.y + reach < 0 ||
      centre.y - reach > renderer.height())
    return false;
  SpriteDrawOptions options;
  options.rotationDegrees = p.rotation;
  options.flipX = p.mirrorX;
  options.flipY = p.mirrorY;
  renderer.DrawSprite(sprite, Rect(centre.x - w / 2, centre.y - h / 2, w, h), tint, options);
  return true;
}

}  // namespace Corvel::Platform
